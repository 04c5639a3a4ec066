#pragma once
#include <filesystem>
#include <functional>
#include <vector>

#include "Rgba.h"
#include "Shape.h"

namespace artgen {

// The colour of a fill at each point: a plain colour, a gradient, anything.
using Paint = std::function<Rgba(Vec)>;

// Paints: plain, and the gradients every picture is made of.
namespace paint {

inline Paint Solid(Rgba colour) {
    return [=](Vec) { return colour; };
}

inline Paint Vertical(float top, Rgba atTop, float bottom, Rgba atBottom) {
    return [=](Vec p) { return atTop.Mix(atBottom, std::clamp((p.y - top) / (bottom - top), 0.0f, 1.0f)); };
}

inline Paint Horizontal(float left, Rgba atLeft, float right, Rgba atRight) {
    return [=](Vec p) { return atLeft.Mix(atRight, std::clamp((p.x - left) / (right - left), 0.0f, 1.0f)); };
}

inline Paint Radial(Vec center, float radius, Rgba inside, Rgba outside) {
    return [=](Vec p) { return inside.Mix(outside, std::clamp((p - center).Length() / radius, 0.0f, 1.0f)); };
}

}  // namespace paint

// A coverage mask (0..1 per pixel), such as rendered glyphs.
struct Mask {
    int width = 0, height = 0;
    std::vector<float> coverage;
    float at(int x, int y) const { return coverage[static_cast<std::size_t>(y) * width + x]; }
};

// An RGBA picture being painted: shapes are laid over it with anti-aliased edges, then it is
// written as a PNG with straight alpha.
class Raster {
public:
    Raster(int width, int height);

    int width() const { return mWidth; }
    int height() const { return mHeight; }

    // Lays the paint over the inside of the shape. softness is the width of the edge in pixels:
    // 1 is a crisp anti-aliased edge, more blurs it (shadows, glows).
    void Fill(const Shape& shape, const Paint& paint, float softness = 1);
    void Fill(const Shape& shape, Rgba colour, float softness = 1) { Fill(shape, paint::Solid(colour), softness); }
    // A light that fades with the distance from the shape, reaching about radius pixels out.
    void Glow(const Shape& shape, Rgba colour, float radius);
    // Lays the colour through the mask, its top-left corner at (x, y).
    void Stamp(const Mask& mask, float x, float y, Rgba colour);
    // Multiplies the alpha of what is painted by a factor per point (fading ends of beams).
    void FadeBy(const std::function<float(Vec)>& factor);

    // Straight-alpha RGBA bytes; transparent pixels take their neighbours' colour, so
    // filtering at the edges never darkens them.
    std::vector<unsigned char> ToBytes() const;
    // The straight-alpha colour at a pixel.
    Rgba At(int x, int y) const;
    bool SavePng(const std::filesystem::path& file) const;

private:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
    };
    void Blend(int x, int y, Rgba colour, float coverage);

    int mWidth, mHeight;
    std::vector<Premultiplied> mPixels;
};

}  // namespace artgen
