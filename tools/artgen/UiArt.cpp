// UI pieces (light, so the screens can tint them) and the two prop icons.
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Sparkle.h"
#include "TileBrush.h"

namespace artgen {
namespace {

// A round badge with a lip, the ground of the prop icons.
void Badge(Raster& raster, Rgba colour) {
    // All numbers here assume the 160 by 160 raster that the callers make; the shadow circle alone
    // reaches down to y 85 + 72 = 157.
    const Vec c{80, 80};
    raster.Fill(shape::Circle(c + Vec{0, 5}, 72), palette::kShadow.WithAlpha(0.25f), 8);
    // The lip shows only below the face: it ends at y 83 + 72 = 155 and the face at 78 + 70 = 148,
    // while at the top the face covers it.
    raster.Fill(shape::Circle(c + Vec{0, 3}, 72), colour.Darker(0.3f));
    raster.Fill(shape::Circle(c - Vec{0, 2}, 70), paint::Vertical(10, colour.Lighter(0.3f), 150, colour));
    // The gloss is clipped to the face, and its fade ends at y 74, just where the upper circle
    // does (20 + 54).
    raster.Fill(shape::Intersect(shape::Circle(c - Vec{0, 2}, 70), shape::Circle({80, 20}, 54)),
                paint::Vertical(8, Rgba::Hex(0xFFFFFF, 0.35f), 74, Rgba::Hex(0xFFFFFF, 0.02f)));
}

}  // namespace

Raster PaintRoundButton() {
    Raster raster(160, 160);
    const Vec c{80, 80};
    raster.Fill(shape::Circle(c + Vec{0, 5}, 72), palette::kShadow.WithAlpha(0.25f), 8);
    raster.Fill(shape::Circle(c + Vec{0, 3}, 72), palette::kPaperShade);
    const Shape face = shape::Circle(c - Vec{0, 3}, 70);
    raster.Fill(face, paint::Vertical(8, palette::kPaper, 150, Rgba::Hex(0xEEF1F6)));
    raster.Fill(shape::Outline(shape::Grow(face, -2), 2), Rgba::Hex(0xFFFFFF, 0.8f));
    return raster;
}

Raster PaintWideButton() {
    Raster raster(400, 140);
    TileBrush{{200, 68}, {384, 120}, 56, 10}.Paint(raster, palette::kPaper.Darker(0.04f));
    return raster;
}

Raster PaintPanel() {
    Raster raster(600, 400);
    // The panel spans y 14 to 378, the same ends as its gradient; the wider margin at the bottom
    // leaves room for the shadow, which is moved down by 8.
    const Shape panel = shape::RoundRect({300, 196}, {568, 364}, 44);
    raster.Fill(shape::Move(panel, {0, 8}), palette::kShadow.WithAlpha(0.2f), 18);
    raster.Fill(panel, paint::Vertical(14, palette::kPaper, 378, Rgba::Hex(0xF3F5F9)));
    raster.Fill(shape::Outline(shape::Grow(panel, -2), 3), palette::kPaperShade.WithAlpha(0.8f));
    return raster;
}

Raster PaintNumberProp(GlyphStamp& glyphs) {
    Raster raster(160, 160);
    Badge(raster, Rgba::Hex(0xF5A524));
    // Three blocks of one number, fanned out: the prop gathers them into one.
    const float turns[] = {-16, 16, 0};
    // The upright tile comes last so that it lies over the two turned ones.
    const Vec places[] = {{60, 86}, {100, 86}, {80, 78}};
    for (int i = 0; i < 3; ++i) {
        const Shape tile = shape::Turn(shape::RoundRect(places[i], {52, 52}, 12), places[i], turns[i]);
        raster.Fill(shape::Move(tile, {0, 3}), palette::kShadow.WithAlpha(0.3f), 3);
        raster.Fill(tile, palette::kLevels[0].Lighter(i == 2 ? 0.0f : 0.25f));
    }
    GlyphStamp::Style style;
    style.inkHeight = 30;
    style.outline = palette::kLevels[0].Darker(0.6f);
    style.outlineWidth = 4;
    // One digit serves all three blocks, so its position must stay equal to the last of the
    // places.
    glyphs.Draw(raster, "2", {80, 78}, style);
    PaintSparkle(raster, {122, 38}, 14, Rgba::Hex(0xFFFFFF));
    return raster;
}

Raster PaintDirectionProp() {
    Raster raster(160, 160);
    Badge(raster, Rgba::Hex(0x3B8EE0));
    // A chain pulled apart, with the spark of the break between its links.
    const Vec left{54, 92}, right{106, 68};
    for (Vec at : {left, right}) {
        // A corner radius of 15 is half the height of 30, which rounds the ends fully; the outline
        // then leaves the link hollow.
        const Shape link = shape::Outline(shape::Turn(shape::RoundRect(at, {54, 30}, 15), at, -28), 9);
        raster.Fill(shape::Move(link, {0, 3}), palette::kShadow.WithAlpha(0.35f), 3);
        // The gradient follows the link's own centre, so both are shaded alike: y 72 to 112 on the
        // left, 48 to 88 on the right.
        raster.Fill(link, paint::Vertical(at.y - 20, Rgba::Hex(0xFFFFFF), at.y + 20, Rgba::Hex(0xDCE3EE)));
    }
    // The spark sits midway between the links, (54 + 106) / 2 and (92 + 68) / 2, and the small
    // white one must follow to stay visible as its core.
    PaintSparkle(raster, {80, 80}, 16, palette::kSpark);
    PaintSparkle(raster, {80, 80}, 7, Rgba::Hex(0xFFFFFF));
    return raster;
}

}  // namespace artgen
