// Scenery: the screen background, the hand pointer, plain white.
#include "Art.h"
#include "Palette.h"

namespace artgen {

// The background is all soft light, so it is painted at a quarter of the canvas each way: drawn over the
// whole canvas it looks the same, and it decodes sixteen times faster than at full size.
Raster PaintBackground() {
    constexpr float k = kBackgroundScale;
    Raster raster(static_cast<int>(1080 * k), static_cast<int>(1920 * k));
    raster.Fill([](Vec) { return -1.0f; }, paint::Vertical(0, Rgba::Hex(0xFFFFFF), 1920 * k, Rgba::Hex(0xDCE1E9)));
    // Large, soft discs of light; neutral, so a tint over the whole picture reads as one colour.
    const float discs[][3] = {{160, 260, 260}, {930, 520, 320}, {240, 1280, 360}, {880, 1640, 280}, {560, 900, 220}};
    for (const auto& [x, y, r] : discs) raster.Fill(shape::Circle({x * k, y * k}, r * k), Rgba::Hex(0xFFFFFF, 0.32f), 160 * k);
    raster.Fill([](Vec) { return -1.0f; },
                paint::Radial({540 * k, 860 * k}, 1250 * k, palette::kShadow.WithAlpha(0), palette::kShadow.WithAlpha(0.07f)));
    return raster;
}

Raster PaintFinger() {
    Raster raster(128, 128);
    Shape hand = shape::Capsule({52, 20}, {52, 72}, 12);                              // pointing finger
    hand = shape::Union(hand, shape::Capsule({74, 58}, {74, 76}, 11));               // folded fingers
    hand = shape::Union(hand, shape::Capsule({93, 62}, {93, 80}, 10));
    hand = shape::Union(hand, shape::Capsule({109, 70}, {109, 86}, 9));
    hand = shape::Union(hand, shape::RoundRect({78, 94}, {72, 58}, 22));             // palm
    hand = shape::Union(hand, shape::Capsule({34, 78}, {50, 100}, 11));              // thumb
    raster.Fill(shape::Move(shape::Grow(hand, 5), {3, 5}), palette::kShadow.WithAlpha(0.3f), 6);
    raster.Fill(shape::Grow(hand, 5), palette::kInk);
    raster.Fill(hand, paint::Vertical(10, Rgba::Hex(0xFFFFFF), 120, Rgba::Hex(0xE4E8F0)));
    // Creases between the folded fingers.
    for (float x : {84.0f, 101.5f}) raster.Fill(shape::Capsule({x, 66}, {x, 80}, 1.5f), palette::kInk.WithAlpha(0.45f));
    return raster;
}

Raster PaintWhite() {
    Raster raster(8, 8);
    raster.Fill([](Vec) { return -1.0f; }, Rgba::Hex(0xFFFFFF));
    return raster;
}

}  // namespace artgen
