// Effects: trail, merge burst, the two blasts and the sparkle. Mostly white, so tints show.
#include <cmath>

#include "Art.h"
#include "Palette.h"
#include "Shape.h"
#include "Sparkle.h"

namespace artgen {
namespace {

// Eases from 0 at edge0 to 1 at edge1 with no sharp start or stop, and the clamp holds the result
// flat beyond both. The edges must differ, as their difference is the divisor.
float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

Raster PaintTrail() {
    Raster raster(256, 64);
    // The round head ends at x = 228 + 7 = 235, just before the fade below reaches full strength
    // at 236, so the head stays bright.
    const Shape streak = shape::Capsule({24, 32}, {228, 32}, 7);
    raster.Glow(streak, Rgba::Hex(0xFFFFFF, 0.75f), 22);
    raster.Fill(streak, Rgba::Hex(0xFFFFFF));
    // The head is on the right; the tail thins out to nothing.
    raster.FadeBy([](Vec p) { return std::pow(std::clamp(p.x / 236.0f, 0.0f, 1.0f), 1.6f); });
    return raster;
}

Raster PaintMergeBurst() {
    Raster raster(300, 300);
    const Vec c{150, 150};
    raster.Fill(shape::Circle(c, 112), paint::Radial(c, 112, Rgba::Hex(0xFFFFFF, 0.3f), Rgba::Hex(0xFFFFFF, 0.02f)));
    const Shape ring = shape::Outline(shape::Circle(c, 110), 10);
    raster.Glow(ring, Rgba::Hex(0xFFFFFF, 0.7f), 14);
    raster.Fill(ring, Rgba::Hex(0xFFFFFF));
    for (int i = 0; i < 8; ++i) {
        // Starting half a step round puts the sparkles at 22.5, 67.5 and so on, between the axes
        // and clear of the picture's edges.
        const float angle = kPi / 8 + i * kPi / 4;
        const float r = i % 2 ? 128.0f : 132.0f;
        PaintSparkle(raster, c + Vec{std::cos(angle) * r, std::sin(angle) * r}, i % 2 ? 9.0f : 14.0f, Rgba::Hex(0xFFFFFF));
    }
    return raster;
}

Raster PaintCircleBlast() {
    Raster raster(600, 600);
    const Vec c{300, 300};
    // A fireball: cream at the heart turning orange, still strong at the shock ring, gone at the rim.
    raster.Fill(shape::Circle(c, 290), [c](Vec p) {
        const float t = std::clamp((p - c).Length() / 290.0f, 0.0f, 1.0f);
        // The colour is fully orange from t = 0.77, about 223 pixels out; at the shock ring's 236
        // the alpha is still about 0.3.
        return Rgba::Hex(0xFFF6D8).Mix(palette::kBlastOrange, std::min(1.0f, t * 1.3f)).WithAlpha(0.9f * (1 - t * t));
    });
    for (int i = 0; i < 12; ++i) {
        // Odd rays are shorter and turned about 7 degrees further, which breaks the even spacing.
        const float angle = i * kPi / 6 + (i % 2 ? 0.12f : 0);
        const float reach = i % 2 ? 230.0f : 280.0f;
        const Vec dir{std::cos(angle), std::sin(angle)}, side{-dir.y, dir.x};
        // The ray's base lies 50 pixels out, so the core of radius 78, painted later, covers its
        // blunt end.
        const Shape ray = shape::Polygon({c + dir * 50 + side * 14, c + dir * reach, c + dir * 50 - side * 14});
        raster.Fill(ray, palette::kSpark.WithAlpha(0.75f), 3);
    }
    const Shape shock = shape::Outline(shape::Circle(c, 236), 16);
    raster.Glow(shock, palette::kBlastOrange.WithAlpha(0.8f), 22);
    raster.Fill(shock, Rgba::Hex(0xFFFFFF, 0.95f));
    const Shape core = shape::Circle(c, 78);
    raster.Glow(core, palette::kSpark, 40);
    raster.Fill(core, paint::Radial(c, 78, Rgba::Hex(0xFFFFFF), Rgba::Hex(0xFFF1B8)));
    // Comes last so that it fades every layer: untouched up to 272, half at 285.5 and nothing from
    // 299, just inside the picture's half-width of 300.
    raster.FadeBy([c](Vec p) { return 1 - SmoothStep(272, 299, (p - c).Length()); });
    return raster;
}

Raster PaintLineBlast() {
    Raster raster(1080, 200);
    const Shape beam = shape::Capsule({40, 100}, {1040, 100}, 18);
    raster.Glow(beam, palette::kBeamBlue.WithAlpha(0.85f), 70);
    raster.Fill(beam, Rgba::Hex(0xDDF6FF));
    raster.Fill(shape::Capsule({40, 100}, {1040, 100}, 7), Rgba::Hex(0xFFFFFF));
    for (int i = 0; i < 14; ++i) {
        const float x = 70 + i * 73.0f, y = 100 + (i % 2 ? -34.0f : 30.0f);
        PaintSparkle(raster, {x, y}, i % 3 ? 8.0f : 12.0f, Rgba::Hex(0xFFFFFF, 0.9f));
    }
    // Each end fades over 140 pixels, so the first sparkle, at x = 70, keeps half its strength.
    raster.FadeBy([](Vec p) { return std::min({1.0f, p.x / 140.0f, (1080 - p.x) / 140.0f}); });
    return raster;
}

Raster PaintStar() {
    Raster raster(64, 64);
    const Vec c{32, 32};
    PaintSparkle(raster, c, 27, Rgba::Hex(0xFFFFFF));
    raster.Fill(shape::Star(c, 14, 4, 4, kPi / 4), Rgba::Hex(0xFFFFFF, 0.75f));
    return raster;
}

}  // namespace artgen
