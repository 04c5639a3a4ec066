// Scenery: the screen background, the planet and its trees, the hand pointer, plain white.
#include <array>
#include <cmath>

#include "Art.h"
#include "Palette.h"

namespace artgen {
namespace {

// A shape with a darker rim of its own colour and a vertical shade, as trees are drawn.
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

void Trunk(Raster& raster, float top, float width) {
    Outlined(raster, shape::Capsule({48, 122}, {48, top}, width), palette::kBark, top, 124);
}

}  // namespace

Raster PaintBackground() {
    Raster raster(1080, 1920);
    raster.Fill([](Vec) { return -1.0f; }, paint::Vertical(0, Rgba::Hex(0xFFFFFF), 1920, Rgba::Hex(0xDCE1E9)));
    // Large, soft discs of light; neutral, so a tint over the whole picture reads as one colour.
    const float discs[][3] = {{160, 260, 260}, {930, 520, 320}, {240, 1280, 360}, {880, 1640, 280}, {560, 900, 220}};
    for (const auto& [x, y, r] : discs) raster.Fill(shape::Circle({x, y}, r), Rgba::Hex(0xFFFFFF, 0.32f), 160);
    raster.Fill([](Vec) { return -1.0f; },
                paint::Radial({540, 860}, 1250, palette::kShadow.WithAlpha(0), palette::kShadow.WithAlpha(0.07f)));
    return raster;
}

Raster PaintPlanet() {
    Raster raster(600, 600);
    const Vec c{300, 300};
    const Shape body = shape::Circle(c, 268);
    raster.Glow(body, Rgba::Hex(0xC7F0FF, 0.7f), 28);
    raster.Fill(body, paint::Radial({230, 210}, 440, Rgba::Hex(0x9FE07E), Rgba::Hex(0x3C9658)));
    // Meadows and hollows, kept inside the globe.
    const float patches[][4] = {{190, 200, 70, 1}, {410, 250, 54, 0}, {250, 420, 90, 0},
                                {430, 430, 46, 1}, {120, 350, 40, 1}, {330, 120, 36, 0}};
    for (const auto& [x, y, r, light] : patches) {
        const Rgba tone = light ? Rgba::Hex(0xC8F09A, 0.45f) : Rgba::Hex(0x2E7A47, 0.35f);
        raster.Fill(shape::Intersect(shape::Circle({x, y}, r), body), tone, 6);
    }
    raster.Fill(body, paint::Radial({200, 180}, 560, palette::kShadow.WithAlpha(0), palette::kShadow.WithAlpha(0.38f)));
    raster.Fill(shape::Intersect(shape::Circle({215, 185}, 80), body), Rgba::Hex(0xFFFFFF, 0.22f), 70);
    raster.Fill(shape::Outline(shape::Grow(body, -3), 5), Rgba::Hex(0xFFFFFF, 0.22f), 3);
    return raster;
}

Raster PaintTree(int kind) {
    Raster raster(96, 128);
    switch (kind) {
        case 1:  // a round leafy tree
            Trunk(raster, 80, 7);
            Outlined(raster, Circles({{48, 50, 30}, {28, 66, 19}, {68, 66, 19}}), palette::kLeaf, 18, 86);
            raster.Fill(shape::Circle({38, 38}, 9), Rgba::Hex(0xFFFFFF, 0.3f), 4);
            break;
        case 2: {  // a pine in three tiers
            Trunk(raster, 100, 6);
            const Rgba pine = Rgba::Hex(0x2F8F63);
            Shape tiers = shape::Grow(shape::Polygon({{48, 10}, {74, 48}, {22, 48}}), 3);
            tiers = shape::Union(tiers, shape::Grow(shape::Polygon({{48, 30}, {80, 76}, {16, 76}}), 3));
            tiers = shape::Union(tiers, shape::Grow(shape::Polygon({{48, 54}, {84, 104}, {12, 104}}), 3));
            Outlined(raster, tiers, pine, 8, 108);
            break;
        }
        case 3:  // a low bush with berries
            Outlined(raster, Circles({{28, 100, 20}, {66, 98, 22}, {47, 82, 24}}), Rgba::Hex(0x6CC25A), 58, 122);
            for (Vec berry : {Vec{34, 88}, Vec{58, 80}, Vec{70, 102}, Vec{42, 106}})
                raster.Fill(shape::Circle(berry, 4.5f), Rgba::Hex(0xE0522E));
            break;
        case 4: {  // a cactus with two arms
            const Shape cactus = shape::Union(shape::Capsule({48, 120}, {48, 30}, 14),
                                              shape::Union(shape::Union(shape::Capsule({48, 80}, {24, 80}, 8), shape::Capsule({24, 80}, {24, 56}, 8)),
                                                           shape::Union(shape::Capsule({48, 68}, {72, 68}, 8), shape::Capsule({72, 68}, {72, 44}, 8))));
            Outlined(raster, cactus, Rgba::Hex(0x4CAF7A), 16, 124);
            for (float y = 40; y < 116; y += 14) raster.Fill(shape::Capsule({48, y}, {48, y + 5}, 1.5f), Rgba::Hex(0xFFFFFF, 0.5f));
            break;
        }
        case 5:  // a tree in blossom
            Trunk(raster, 82, 7);
            Outlined(raster, Circles({{48, 48, 28}, {26, 62, 18}, {70, 62, 18}, {48, 70, 18}}), Rgba::Hex(0xF29CC2), 20, 88);
            for (Vec flower : {Vec{36, 40}, Vec{60, 36}, Vec{28, 64}, Vec{66, 66}, Vec{50, 58}})
                raster.Fill(shape::Circle(flower, 4), Rgba::Hex(0xFFFFFF, 0.9f));
            break;
        default:  // a tall autumn tree
            Trunk(raster, 74, 7);
            Outlined(raster, Circles({{48, 34, 22}, {48, 60, 28}}), Rgba::Hex(0xF28C38), 12, 88);
            raster.Fill(shape::Circle({40, 28}, 8), Rgba::Hex(0xFFFFFF, 0.3f), 4);
            break;
    }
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
