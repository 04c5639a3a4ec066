// The planet, its glow and record ribbon, the twelve trees it grows, and the tutorial's hand, press ring and tip bubble.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Art.h"
#include "ArtCatalog.h"
#include "Palette.h"
#include "Shape.h"
#include "Sparkle.h"

namespace artgen {
namespace {

// Trees are 96 x 128 with the foot of the trunk at the bottom middle, where the tree meets the planet.
constexpr int kTreeWidth = 96, kTreeHeight = 128;
constexpr Vec kFoot{48, 124};

// A shape with a darker rim of its own colour and a vertical shade, as every tree is drawn.
void Outlined(Raster& raster, const Shape& shape, Rgba colour, float top, float bottom) {
    raster.Fill(shape::Grow(shape, 3), colour.Darker(0.45f));
    raster.Fill(shape, paint::Vertical(top, colour.Lighter(0.22f), bottom, colour.Darker(0.1f)));
}

Shape Circles(std::initializer_list<std::array<float, 3>> circles) {
    Shape all;
    for (const auto& [x, y, r] : circles) {
        Shape one = shape::Circle({x, y}, r);
        all = all ? shape::Union(all, one) : one;
    }
    return all;
}

// Discs melted into one rounded shape (a smooth union over k pixels).
Shape Blob(std::initializer_list<std::array<float, 3>> discs, float k) {
    std::vector<Shape> parts;
    for (const auto& [x, y, r] : discs) parts.push_back(shape::Circle({x, y}, r));
    return [parts, k](Vec p) {
        float d = parts.front()(p);
        for (std::size_t i = 1; i < parts.size(); ++i) {
            const float e = parts[i](p);
            const float h = std::clamp(0.5f + 0.5f * (e - d) / k, 0.0f, 1.0f);
            d = e + (d - e) * h - k * h * (1 - h);
        }
        return d;
    };
}

void Trunk(Raster& raster, float top, float width, Rgba bark = palette::kBark) {
    Outlined(raster, shape::Capsule({kFoot.x, kFoot.y - 2}, {kFoot.x, top}, width), bark, top, kFoot.y);
}

// A soft light on the upper left of a crown.
void Shine(Raster& raster, Vec at, float radius) { raster.Fill(shape::Circle(at, radius), Rgba::Hex(0xFFFFFF, 0.3f), 4); }

// The everyday trees of Common merges (0-5), the circle-bomb trees (6, 7), the line-bomb trees (8 upright,
// 9 wide) and the ultimate-bomb trees (10, 11).
Raster PaintTree(int index) {
    Raster raster(kTreeWidth, kTreeHeight);
    switch (index) {
        case 0:  // a round leafy tree
            Trunk(raster, 82, 7);
            Outlined(raster, Circles({{48, 52, 30}, {28, 68, 19}, {68, 68, 19}}), palette::kLeaf, 20, 88);
            Shine(raster, {38, 40}, 9);
            break;
        case 1: {  // a pine in three tiers
            Trunk(raster, 102, 6);
            Shape tiers = shape::Grow(shape::Polygon({{48, 10}, {74, 48}, {22, 48}}), 3);
            tiers = shape::Union(tiers, shape::Grow(shape::Polygon({{48, 30}, {80, 76}, {16, 76}}), 3));
            tiers = shape::Union(tiers, shape::Grow(shape::Polygon({{48, 54}, {84, 106}, {12, 106}}), 3));
            Outlined(raster, tiers, Rgba::Hex(0x2F8F63), 8, 110);
            break;
        }
        case 2:  // a low bush with berries
            Outlined(raster, Circles({{28, 102, 20}, {66, 100, 22}, {47, 84, 24}}), Rgba::Hex(0x6CC25A), 60, 124);
            for (Vec berry : {Vec{34, 90}, Vec{58, 82}, Vec{70, 104}, Vec{42, 108}})
                raster.Fill(shape::Circle(berry, 4.5f), Rgba::Hex(0xE0522E));
            Shine(raster, {40, 72}, 7);
            break;
        case 3: {  // a cactus with two arms
            const Shape arms = shape::Union(shape::Union(shape::Capsule({48, 82}, {24, 82}, 8), shape::Capsule({24, 82}, {24, 58}, 8)),
                                            shape::Union(shape::Capsule({48, 70}, {72, 70}, 8), shape::Capsule({72, 70}, {72, 46}, 8)));
            Outlined(raster, shape::Union(shape::Capsule({48, 122}, {48, 32}, 14), arms), Rgba::Hex(0x4CAF7A), 18, 124);
            for (float y = 42; y < 118; y += 14) raster.Fill(shape::Capsule({48, y}, {48, y + 5}, 1.5f), Rgba::Hex(0xFFFFFF, 0.5f));
            raster.Fill(shape::Circle({48, 26}, 6), Rgba::Hex(0xF29CC2));
            break;
        }
        case 4:  // a tree in blossom
            Trunk(raster, 84, 7);
            Outlined(raster, Circles({{48, 50, 28}, {26, 64, 18}, {70, 64, 18}, {48, 72, 18}}), Rgba::Hex(0xF29CC2), 22, 90);
            for (Vec flower : {Vec{36, 42}, Vec{60, 38}, Vec{28, 66}, Vec{66, 68}, Vec{50, 60}})
                raster.Fill(shape::Circle(flower, 4), Rgba::Hex(0xFFFFFF, 0.9f));
            break;
        case 5:  // a tall autumn tree
            Trunk(raster, 76, 7);
            Outlined(raster, Circles({{48, 36, 22}, {48, 62, 28}}), Rgba::Hex(0xF28C38), 14, 90);
            Shine(raster, {40, 30}, 8);
            break;
        case 6:  // a golden fruit tree
            Trunk(raster, 80, 7);
            Outlined(raster, Circles({{48, 50, 31}, {26, 66, 19}, {70, 66, 19}}), Rgba::Hex(0x3FA55A), 18, 88);
            for (Vec fruit : {Vec{34, 50}, Vec{60, 44}, Vec{48, 68}, Vec{72, 66}, Vec{24, 70}}) {
                raster.Glow(shape::Circle(fruit, 5), palette::kSpark.WithAlpha(0.7f), 6);
                raster.Fill(shape::Circle(fruit, 5.5f), paint::Radial(fruit - Vec{2, 2}, 7, Rgba::Hex(0xFFF2A8), Rgba::Hex(0xF0B020)));
            }
            break;
        case 7: {  // a toadstool
            Outlined(raster, shape::Capsule({48, 122}, {48, 66}, 11), Rgba::Hex(0xF3E7D3), 60, 124);
            const Shape cap = shape::Intersect(shape::Circle({48, 74}, 44), shape::RoundRect({48, 48}, {96, 56}, 4));
            Outlined(raster, cap, Rgba::Hex(0xE5484D), 30, 76);
            for (const auto& [x, y, r] : {std::array<float, 3>{34, 50, 6}, {56, 42, 7}, {68, 60, 5}, {28, 66, 4}, {48, 64, 4}})
                raster.Fill(shape::Circle({x, y}, r), Rgba::Hex(0xFFFFFF, 0.95f));
            break;
        }
        case 8: {  // a tall crystal spire, upright like the column it clears
            const Rgba ice = palette::kBeamBlue;
            raster.Glow(shape::Polygon({{48, 6}, {64, 40}, {60, 120}, {36, 120}, {32, 40}}), ice.WithAlpha(0.5f), 10);
            Outlined(raster, shape::Polygon({{48, 6}, {64, 40}, {60, 122}, {36, 122}, {32, 40}}), ice, 6, 124);
            Outlined(raster, shape::Polygon({{24, 64}, {32, 78}, {32, 122}, {18, 122}, {16, 80}}), ice.Darker(0.1f), 60, 124);
            Outlined(raster, shape::Polygon({{72, 72}, {80, 86}, {78, 122}, {64, 122}, {64, 86}}), ice.Darker(0.1f), 68, 124);
            raster.Fill(shape::Polygon({{48, 12}, {54, 40}, {48, 116}, {42, 40}}), Rgba::Hex(0xFFFFFF, 0.45f), 2);
            PaintSparkle(raster, {60, 24}, 7, Rgba::Hex(0xFFFFFF));
            break;
        }
        case 9: {  // a wide flat-topped tree, spread like the row it clears
            Outlined(raster, shape::Union(shape::Capsule({48, 122}, {48, 62}, 6), shape::Capsule({48, 84}, {24, 58}, 3.5f)),
                     palette::kBark, 58, 124);
            raster.Fill(shape::Capsule({48, 80}, {70, 58}, 3.5f), palette::kBark.Darker(0.2f));
            const Shape crown = shape::Union(shape::RoundRect({48, 50}, {92, 26}, 13), Circles({{28, 40, 14}, {50, 36, 16}, {70, 42, 13}}));
            Outlined(raster, crown, Rgba::Hex(0x7CC043), 22, 64);
            Shine(raster, {40, 30}, 7);
            break;
        }
        case 10: {  // a rainbow tree
            Trunk(raster, 84, 7, Rgba::Hex(0x7B5B8C));
            const Vec c{48, 54};
            const Rgba bands[] = {Rgba::Hex(0xE5484D), Rgba::Hex(0xF5A524), Rgba::Hex(0xF2D43C), Rgba::Hex(0x5BC25A),
                                  Rgba::Hex(0x3E9BE6), Rgba::Hex(0x8A5AD6)};
            raster.Fill(shape::Circle(c, 38), bands[0].Darker(0.45f));
            for (int i = 0; i < 6; ++i) raster.Fill(shape::Circle(c, 36.0f - i * 6.0f), bands[i]);
            raster.Fill(shape::Circle(c, 36), paint::Vertical(18, Rgba::Hex(0xFFFFFF, 0.25f), 90, Rgba::Hex(0x000000, 0.08f)));
            PaintSparkle(raster, {22, 22}, 8, Rgba::Hex(0xFFF6C8));
            PaintSparkle(raster, {78, 30}, 6, Rgba::Hex(0xFFFFFF));
            break;
        }
        default: {  // a starry night tree
            Trunk(raster, 84, 7, Rgba::Hex(0x4A3A6A));
            const Shape crown = Circles({{48, 50, 30}, {26, 66, 19}, {70, 66, 19}});
            raster.Glow(crown, Rgba::Hex(0xB48CFF, 0.6f), 12);
            Outlined(raster, crown, Rgba::Hex(0x4B3C9E), 18, 88);
            for (const auto& [x, y, s] : {std::array<float, 3>{36, 42, 6}, {60, 36, 5}, {50, 60, 7}, {26, 70, 4}, {70, 70, 5}})
                PaintSparkle(raster, {x, y}, s, Rgba::Hex(0xFFF2A8));
            break;
        }
    }
    return raster;
}

// The planet fills its picture, so a tree placed at half the planet's size stands on the ground.
Raster PaintPlanet() {
    constexpr int kSize = 800;
    Raster raster(kSize, kSize);
    const Vec c{kSize / 2.0f, kSize / 2.0f};
    const float r = kSize / 2.0f - 2;
    const Shape body = shape::Circle(c, r);
    raster.Fill(body, paint::Radial({300, 220}, 720, Rgba::Hex(0x9DE27A), Rgba::Hex(0x2F8A55)));
    // Lakes of a few overlapping discs, with a pale shore; meadows and hollows as soft patches.
    const std::array<std::initializer_list<std::array<float, 3>>, 4> lakes = {{
        {{520, 470, 80}, {590, 420, 60}, {600, 520, 55}, {470, 540, 45}},
        {{250, 560, 60}, {300, 600, 45}, {200, 600, 35}},
        {{440, 660, 40}, {480, 640, 30}},
        {{180, 340, 34}, {210, 310, 22}},
    }};
    for (const auto& discs : lakes) {
        const Shape lake = shape::Intersect(Blob(discs, 40), shape::Grow(body, -140));
        raster.Fill(shape::Grow(lake, 10), Rgba::Hex(0xD8F3A6, 0.7f), 6);
        raster.Fill(lake, paint::Vertical(250, Rgba::Hex(0x6CCBEA), 700, Rgba::Hex(0x3C8FCB)));
        raster.Fill(shape::Intersect(shape::Move(lake, {-14, -14}), shape::Grow(lake, -12)), Rgba::Hex(0xFFFFFF, 0.12f), 20);
    }
    const float patches[][4] = {{300, 240, 110, 1}, {540, 230, 80, 1}, {380, 400, 70, 0}, {640, 300, 50, 0}, {330, 720, 90, 0}};
    for (const auto& [x, y, rr, light] : patches) {
        const Rgba tone = light ? Rgba::Hex(0xD4F5A0, 0.35f) : Rgba::Hex(0x1F6B3F, 0.22f);
        raster.Fill(shape::Intersect(shape::Circle({x, y}, rr), body), tone, 40);
    }
    // A lighter grass rim all round: it is where the trees stand.
    raster.Fill(shape::Intersect(shape::Outline(body, 26), body), Rgba::Hex(0xB6EC86, 0.55f), 10);
    // Shade away from the light, a soft sheen, and a thin bright edge of atmosphere.
    raster.Fill(body, paint::Radial({280, 200}, 760, palette::kShadow.WithAlpha(0), palette::kShadow.WithAlpha(0.3f)));
    raster.Fill(shape::Intersect(shape::Circle({290, 230}, 120), body), Rgba::Hex(0xFFFFFF, 0.18f), 110);
    raster.Fill(shape::Outline(shape::Grow(body, -3), 5), Rgba::Hex(0xFFFFFF, 0.45f), 3);
    return raster;
}

// The light behind the planet: brightest just outside the planet's edge (at 0.61 of the glow's radius, which
// holds at every growth), fading out to the rim.
Raster PaintPlanetGlow() {
    constexpr int kSize = 600;
    Raster raster(kSize, kSize);
    const Vec c{kSize / 2.0f, kSize / 2.0f};
    const float r = kSize / 2.0f;
    raster.Fill(shape::Circle(c, r), [c, r](Vec p) {
        const float d = (p - c).Length() / r;
        const float rise = std::clamp((d - 0.5f) / 0.11f, 0.0f, 1.0f);
        const float fall = std::clamp((1.0f - d) / 0.39f, 0.0f, 1.0f);
        const float alpha = 0.9f * rise * std::pow(fall, 1.6f);
        return Rgba::Hex(0xFFE07A).Mix(Rgba::Hex(0xFFF6D8), std::clamp((d - 0.6f) / 0.4f, 0.0f, 1.0f)).WithAlpha(alpha);
    });
    return raster;
}

// The screen background below the board's top edge (canvas y 421), so a planet behind the glass board stays
// hidden and only its crown rises above the board: transparent above canvas y 429 (canvas row 531), opaque
// below y 405. At the background's own scale.
Raster PaintPlanetVeil() {
    Raster raster = PaintBackground();
    raster.FadeBy([](Vec p) { return (p.y / kBackgroundScale - 531.0f) / 24.0f; });
    return raster;
}

// A golden ribbon for the new-record text, its ends folded back.
Raster PaintRecordRibbon() {
    Raster raster(420, 130);
    const Rgba gold = Rgba::Hex(0xF2B233);
    for (float side : {-1.0f, 1.0f}) {
        const float x = 210 + side * 150;
        const Shape tail = shape::Polygon({{x, 44}, {x + side * 58, 44}, {x + side * 40, 74}, {x + side * 58, 104}, {x, 104}});
        raster.Fill(shape::Move(tail, {0, 4}), palette::kShadow.WithAlpha(0.2f), 6);
        Outlined(raster, tail, gold.Darker(0.25f), 44, 104);
    }
    const Shape band = shape::RoundRect({210, 62}, {330, 76}, 14);
    raster.Fill(shape::Move(band, {0, 6}), palette::kShadow.WithAlpha(0.25f), 8);
    Outlined(raster, band, gold, 24, 100);
    raster.Fill(shape::Outline(shape::Grow(band, -7), 2.5f), Rgba::Hex(0xFFF3C4, 0.8f));
    PaintSparkle(raster, {62, 26}, 12, Rgba::Hex(0xFFFFFF));
    PaintSparkle(raster, {364, 30}, 9, Rgba::Hex(0xFFF6C8));
    return raster;
}

// The tutorial's pointing hand; its fingertip is at (64, 12) of the 160 x 160 picture.
Raster PaintTutorialHand() {
    Raster raster(160, 160);
    Shape hand = shape::Capsule({64, 26}, {64, 88}, 15);                            // pointing finger
    hand = shape::Union(hand, shape::Capsule({92, 72}, {92, 94}, 14));             // folded fingers
    hand = shape::Union(hand, shape::Capsule({116, 78}, {116, 100}, 12.5f));
    hand = shape::Union(hand, shape::Capsule({136, 88}, {136, 106}, 11));
    hand = shape::Union(hand, shape::RoundRect({98, 116}, {90, 70}, 28));          // palm
    hand = shape::Union(hand, shape::Capsule({42, 96}, {62, 124}, 14));            // thumb
    raster.Fill(shape::Move(shape::Grow(hand, 6), {4, 7}), palette::kShadow.WithAlpha(0.3f), 8);
    raster.Fill(shape::Grow(hand, 6), palette::kInk);
    raster.Fill(hand, paint::Vertical(12, Rgba::Hex(0xFFFFFF), 150, Rgba::Hex(0xE2E7F0)));
    for (float x : {104.0f, 126.0f}) raster.Fill(shape::Capsule({x, 82}, {x, 100}, 2), palette::kInk.WithAlpha(0.45f));
    raster.Fill(shape::Capsule({60, 32}, {60, 50}, 4), Rgba::Hex(0xFFFFFF, 0.9f));
    return raster;
}

// The ring that pulses where the hand presses.
Raster PaintTutorialRing() {
    Raster raster(200, 200);
    const Shape ring = shape::Outline(shape::Circle({100, 100}, 78), 12);
    raster.Glow(ring, palette::kSpark.WithAlpha(0.8f), 14);
    raster.Fill(ring, Rgba::Hex(0xFFFFFF));
    return raster;
}

// The bubble the tip text stands on.
Raster PaintTutorialBubble() {
    Raster raster(940, 200);
    const Shape bubble = shape::RoundRect({470, 96}, {900, 164}, 52);
    raster.Fill(shape::Move(bubble, {0, 8}), palette::kShadow.WithAlpha(0.18f), 14);
    raster.Fill(bubble, paint::Vertical(14, palette::kPaper, 178, Rgba::Hex(0xF2F5FA)));
    raster.Fill(shape::Outline(shape::Grow(bubble, -4), 4), palette::kSpark.WithAlpha(0.9f));
    PaintSparkle(raster, {58, 30}, 15, palette::kSpark);
    return raster;
}

}  // namespace

std::vector<ArtPiece> TutorialTreeArt(GlyphStamp& glyphs) {
    std::vector<ArtPiece> pieces;
    // One picture per tree template the tree table can name.
    for (int index = 0; index < 12; ++index)
        pieces.push_back({"tree_" + std::to_string(index), [index] { return PaintTree(index); }});
    pieces.push_back({"planet", PaintPlanet});
    pieces.push_back({"planet_glow", PaintPlanetGlow});
    pieces.push_back({"planet_veil", PaintPlanetVeil});
    pieces.push_back({"planet_record", PaintRecordRibbon});
    pieces.push_back({"tutorial_hand", PaintTutorialHand});
    pieces.push_back({"tutorial_ring", PaintTutorialRing});
    pieces.push_back({"tutorial_bubble", PaintTutorialBubble});
    return pieces;
}

}  // namespace artgen
