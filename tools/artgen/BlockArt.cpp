// Block faces by level and the four bombs.
#include <cmath>
#include <string>

#include "Art.h"
#include "Palette.h"
#include "Sparkle.h"
#include "TileBrush.h"

namespace artgen {
namespace {

constexpr int kBlock = 180;
// Centred on the 180-pixel picture, the 166-pixel tile leaves 7 pixels free on each side.
const TileBrush kTile{{90, 90}, {166, 166}, 36, 10};

// Rarer levels carry marks beyond their colour, so they stay apart without it:
// 5-8 an inner frame, 9-12 corner studs as well, 13-15 a gilded rim and sparkles.
void Ornament(Raster& raster, int level, Rgba base) {
    // The tests add up: level 14 passes all three and gets frame, studs, rim and sparkles, while
    // level 4 leaves here with a bare tile.
    if (level < 5) return;
    const Shape face = kTile.Face();
    raster.Fill(shape::Outline(shape::Grow(face, -12), 3.5f), Rgba::Hex(0xFFFFFF, 0.42f));
    if (level >= 9) {
        for (Vec stud : {Vec{33, 30}, Vec{147, 30}, Vec{33, 142}, Vec{147, 142}}) {
            // The dark disc goes first and 1.5 pixels lower, so the pale stud covers all but a
            // thin crescent beneath it.
            raster.Fill(shape::Circle(stud + Vec{0, 1.5f}, 5.5f), base.Darker(0.45f).WithAlpha(0.5f));
            raster.Fill(shape::Circle(stud, 5.5f), Rgba::Hex(0xFFFFFF, 0.85f));
        }
    }
    if (level >= 13) {
        raster.Fill(shape::Outline(shape::Grow(face, -2), 5),
                    paint::Vertical(10, Rgba::Hex(0xFFF2B0), 160, Rgba::Hex(0xD99A1E)));
        PaintSparkle(raster, {150, 26}, 13, Rgba::Hex(0xFFFFFF, 0.95f));
        PaintSparkle(raster, {30, 146}, 9, Rgba::Hex(0xFFFFFF, 0.85f));
    }
}

Raster BombTile() {
    Raster raster(kBlock, kBlock);
    kTile.Paint(raster, palette::kSpecial);
    return raster;
}

}  // namespace

Raster PaintNumberBlock(int level, GlyphStamp& glyphs) {
    // The level must lie within the table, as the range is not checked here: level 1 reads entry 0
    // and level 15 entry 14.
    const Rgba base = palette::kLevels[static_cast<std::size_t>(level - 1)];
    Raster raster(kBlock, kBlock);
    kTile.Paint(raster, base);
    Ornament(raster, level, base);
    // White digits with a dark rim of the block's own hue read on every colour.
    GlyphStamp::Style style;
    const std::string digits = std::to_string(level);
    // Two digits are set lower, 70 against 80, because they need more of the shared width limit.
    style.inkHeight = digits.size() == 1 ? 80 : 70;
    style.maxWidth = 122;
    style.fill = Rgba::Hex(0xFFFFFF);
    style.outline = base.Darker(0.6f);
    style.outlineWidth = 7;
    style.shadow = palette::kShadow.WithAlpha(0.3f);
    style.shadowOffset = {0, 5};
    glyphs.Draw(raster, digits, {90, 84}, style);
    return raster;
}

Raster PaintBomb(BombLook look) {
    Raster raster = BombTile();
    const Vec c{90, 84};
    switch (look) {
        case BombLook::Circle: {
            // A round bomb with a lit fuse, inside the ring of its blast.
            raster.Fill(shape::Outline(shape::Circle(c, 60), 4), palette::kBlastOrange.WithAlpha(0.55f));
            raster.Glow(shape::Circle(c + Vec{-4, 6}, 40), palette::kBlastOrange.WithAlpha(0.45f), 16);
            raster.Fill(shape::Capsule({108, 54}, {120, 40}, 5), Rgba::Hex(0xC9A46A));
            // The neck covers the fuse's lower end, and the ball painted next covers the neck's
            // base, so the three look joined. Changing this order would show the loose ends.
            raster.Fill(shape::Turn(shape::RoundRect({104, 58}, {22, 14}, 4), {104, 58}, -40), Rgba::Hex(0x5A6184));
            raster.Fill(shape::Circle(c + Vec{-4, 6}, 40), paint::Radial({72, 76}, 56, Rgba::Hex(0x5E6688), Rgba::Hex(0x141729)));
            raster.Fill(shape::Circle({72, 76}, 9), Rgba::Hex(0xFFFFFF, 0.45f), 3);
            PaintSparkle(raster, {124, 34}, 17, palette::kSpark);
            PaintSparkle(raster, {124, 34}, 8, Rgba::Hex(0xFFFFFF));
            break;
        }
        case BombLook::Vertical:
        case BombLook::Horizontal: {
            // A beam with arrowheads, along the line it clears.
            const float turn = look == BombLook::Horizontal ? 90 : 0;
            // Both looks share one upright drawing. Beam and heads are symmetric about c, so a
            // quarter turn keeps them centred: the tips at y 20 and 148 land at x 154 and 26, both
            // at y 84.
            auto turned = [&](Shape s) { return shape::Turn(std::move(s), c, turn); };
            const Shape beam = turned(shape::Capsule({90, 48}, {90, 120}, 8));
            const Shape heads = turned(shape::Union(
                shape::Grow(shape::Polygon({{90, 20}, {116, 52}, {64, 52}}), 3),
                shape::Grow(shape::Polygon({{90, 148}, {64, 116}, {116, 116}}), 3)));
            const Shape arrow = shape::Union(beam, heads);
            raster.Glow(arrow, palette::kBeamBlue.WithAlpha(0.8f), 14);
            raster.Fill(arrow, palette::kBeamBlue);
            // Shrinking the white copy by 4 leaves that much of the blue below visible as a rim.
            raster.Fill(shape::Grow(arrow, -4), Rgba::Hex(0xFFFFFF));
            break;
        }
        case BombLook::Ultimate: {
            // Every level's colour in rings around a bright star.
            const int rings[] = {1, 2, 3, 4, 8};
            // The radii run 62, 54, 46, 38, 30. A step of 8 with rings 6 wide leaves gaps of 2,
            // and the star, reaching out to 40, is painted last over the inner rings.
            float radius = 62;
            for (int level : rings) {
                raster.Fill(shape::Outline(shape::Circle(c, radius), 6), palette::kLevels[static_cast<std::size_t>(level - 1)].Lighter(0.1f));
                radius -= 8;
            }
            const Shape star = shape::Star(c, 40, 18, 5);
            raster.Glow(star, palette::kSpark.WithAlpha(0.9f), 18);
            raster.Fill(star, paint::Radial(c, 40, Rgba::Hex(0xFFFFFF), palette::kSpark));
            PaintSparkle(raster, {146, 28}, 11, Rgba::Hex(0xFFFFFF));
            PaintSparkle(raster, {34, 140}, 8, Rgba::Hex(0xFFFFFF, 0.9f));
            break;
        }
    }
    return raster;
}

}  // namespace artgen
