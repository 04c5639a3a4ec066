// The board: link arms and their frames, the break spark, cells and the panel.
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Sparkle.h"

namespace artgen {
namespace {

// Pictures of the lower arm and frame are the right ones turned a quarter.
Shape Across(Shape s, bool down, Vec center) {
    return down ? shape::Turn(std::move(s), center, 90) : s;
}

}  // namespace

Raster PaintLinkArm(bool down) {
    const int w = down ? 40 : 80, h = down ? 80 : 40;
    const Vec c{w * 0.5f, h * 0.5f};
    Raster raster(w, h);
    const Shape bar = Across(shape::Capsule(c - Vec{26, 0}, c + Vec{26, 0}, 12), down, c);
    raster.Fill(shape::Move(bar, {0, 3}), palette::kShadow.WithAlpha(0.3f), 4);
    // A warm gold clasp with a dark rim, so a pair reads as joined at a glance on the light board.
    raster.Fill(shape::Grow(bar, 2.5f), palette::kInk.WithAlpha(0.7f));
    raster.Fill(bar, down ? paint::Vertical(c.y - 26, Rgba::Hex(0xFFE27A), c.y + 26, Rgba::Hex(0xE09A1E))
                          : paint::Vertical(c.y - 12, Rgba::Hex(0xFFE27A), c.y + 12, Rgba::Hex(0xE09A1E)));
    // A groove along the middle shows the two halves clasped together.
    const Shape groove = Across(shape::Capsule(c - Vec{18, 0}, c + Vec{18, 0}, 2.5f), down, c);
    raster.Fill(groove, palette::kInk.WithAlpha(0.35f));
    return raster;
}

Raster PaintLinkFrame(bool down) {
    const int w = down ? 56 : 96, h = down ? 96 : 56;
    const Vec c{w * 0.5f, h * 0.5f};
    Raster raster(w, h);
    const Shape frame = shape::Outline(Across(shape::RoundRect(c, {80, 38}, 19), down, c), 6);
    raster.Glow(frame, Rgba::Hex(0xFFFFFF, 0.8f), 6);
    raster.Fill(frame, Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintLinkBreak() {
    Raster raster(120, 120);
    const Vec c{60, 60};
    // A zig-zag crack through the middle, flashing, with chips flying off.
    const Vec zig[] = {{14, 62}, {34, 50}, {48, 68}, {66, 46}, {80, 66}, {94, 52}, {106, 60}};
    Shape crack = shape::Capsule(zig[0], zig[1], 3.5f);
    for (int i = 1; i + 1 < 7; ++i) crack = shape::Union(crack, shape::Capsule(zig[i], zig[i + 1], 3.5f));
    raster.Fill(shape::Circle(c, 40), paint::Radial(c, 40, palette::kSpark.WithAlpha(0.55f), palette::kSpark.WithAlpha(0)));
    raster.Glow(crack, palette::kSpark.WithAlpha(0.9f), 10);
    raster.Fill(crack, Rgba::Hex(0xFFFFFF));
    const Vec chips[] = {{30, 26}, {92, 24}, {22, 94}, {98, 96}, {60, 16}, {62, 104}};
    for (int i = 0; i < 6; ++i) raster.Fill(shape::Circle(chips[i], i % 2 ? 3.5f : 5), palette::kSpark.Lighter(0.4f));
    PaintSparkle(raster, c, 20, Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintCellBackground() {
    Raster raster(200, 200);
    const Shape well = shape::RoundRect({100, 100}, {184, 184}, 36);
    raster.Fill(well, palette::kShadow.WithAlpha(0.1f));
    // A faint light along the lower edge gives the well its depth.
    const Shape lowerEdge = shape::Intersect(shape::Outline(shape::Grow(well, -1.5f), 3),
                                             [](Vec p) { return 150 - p.y; });
    raster.Fill(lowerEdge, Rgba::Hex(0xFFFFFF, 0.45f), 2);
    raster.Fill(shape::Intersect(shape::Outline(shape::Grow(well, -1.5f), 3), [](Vec p) { return p.y - 50; }),
                palette::kShadow.WithAlpha(0.06f), 2);
    return raster;
}

Raster PaintCellHighlight() {
    Raster raster(200, 200);
    const Shape cell = shape::RoundRect({100, 100}, {180, 180}, 34);
    raster.Fill(cell, palette::kSpark.WithAlpha(0.28f));
    const Shape rim = shape::Outline(cell, 6);
    raster.Glow(rim, palette::kSpark.WithAlpha(0.7f), 8);
    raster.Fill(rim, palette::kSpark.Lighter(0.25f));
    return raster;
}

// The board's panel is painted at half the size it covers on the canvas, the size it is shown at in the
// usual window: a large flat picture decodes four times faster so, and its soft edges lose nothing.
Raster PaintBoardBackground() {
    constexpr float k = 0.5f;
    Raster raster(static_cast<int>(1040 * k), static_cast<int>(1040 * k));
    const Vec c{520 * k, 516 * k};
    const Shape panel = shape::RoundRect(c, {1000 * k, 1000 * k}, 64 * k);
    raster.Fill(shape::Move(panel, {0, 10 * k}), palette::kShadow.WithAlpha(0.14f), 24 * k);
    raster.Fill(panel, paint::Vertical(16 * k, Rgba::Hex(0xFFFFFF, 0.66f), 1016 * k, Rgba::Hex(0xFFFFFF, 0.5f)));
    raster.Fill(shape::Outline(shape::Grow(panel, -3 * k), 4 * k), Rgba::Hex(0xFFFFFF, 0.9f));
    return raster;
}

}  // namespace artgen
