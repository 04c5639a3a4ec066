/*
 * Paints pictures on a float canvas and turns them into PNG files. Fill, Glow and Stamp visit
 * pixels, work out a coverage for each and pass it to Blend, which composites over what is already
 * there, so the order of calls decides what ends up on top. Pixels are stored premultiplied; At
 * divides the alpha back out, ToBytes builds straight-alpha bytes from that, and SavePng hands
 * those bytes to SDL_image.
 */
#include "Raster.h"

#include <cmath>

#include <SDL.h>
#include <SDL_image.h>

namespace artgen {

Raster::Raster(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width) * height) {}

void Raster::Blend(int x, int y, Rgba colour, float coverage) {
    const float a = colour.a * coverage;
    if (a <= 0) return;
    Premultiplied& p = mPixels[static_cast<std::size_t>(y) * mWidth + x];
    p.r = colour.r * a + p.r * (1 - a);
    p.g = colour.g * a + p.g * (1 - a);
    p.b = colour.b * a + p.b * (1 - a);
    p.a = a + p.a * (1 - a);
}

void Raster::Fill(const Shape& shape, const Paint& paint, float softness) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            const Vec p{x + 0.5f, y + 0.5f};
            // Sampled at the pixel centre, the ramp straddles the edge: with softness 1, a
            // distance of -0.5 gives 1, 0 gives 0.5 and 0.5 gives 0. Softness must be above zero.
            const float t = std::clamp(0.5f - shape(p) / softness, 0.0f, 1.0f);
            if (t <= 0) continue;
            // Wide edges ease in and out, so blurred shapes have no visible rim.
            const float coverage = softness > 1 ? t * t * (3 - 2 * t) : t;
            Blend(x, y, paint(p), coverage);
        }
}

void Raster::Glow(const Shape& shape, Rgba colour, float radius) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            const float d = std::max(shape({x + 0.5f, y + 0.5f}), 0.0f) / radius;
            // Full strength inside the shape, as d is clamped to 0 there; about 0.05 at one radius
            // out, and cut off near 1.44 radii.
            const float coverage = std::exp(-3.0f * d * d);
            if (coverage > 0.002f) Blend(x, y, colour, coverage);
        }
}

void Raster::Stamp(const Mask& mask, float x, float y, Rgba colour) {
    // Rounds to whole pixels, so mask values are used as they are, without resampling.
    const int left = static_cast<int>(std::lround(x)), top = static_cast<int>(std::lround(y));
    for (int my = 0; my < mask.height; ++my)
        for (int mx = 0; mx < mask.width; ++mx) {
            const int px = left + mx, py = top + my;
            if (px < 0 || py < 0 || px >= mWidth || py >= mHeight) continue;
            Blend(px, py, colour, mask.at(mx, my));
        }
}

void Raster::FadeBy(const std::function<float(Vec)>& factor) {
    for (int y = 0; y < mHeight; ++y)
        for (int x = 0; x < mWidth; ++x) {
            const float f = std::clamp(factor({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            Premultiplied& p = mPixels[static_cast<std::size_t>(y) * mWidth + x];
            // Scaling all four premultiplied channels alike lowers the alpha and keeps the
            // straight colour.
            p.r *= f;
            p.g *= f;
            p.b *= f;
            p.a *= f;
        }
}

Rgba Raster::At(int x, int y) const {
    const Premultiplied& p = mPixels[static_cast<std::size_t>(y) * mWidth + x];
    if (p.a <= 0) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<unsigned char> Raster::ToBytes() const {
    const std::size_t count = mPixels.size();
    std::vector<Rgba> straight(count);
    std::vector<bool> known(count);
    for (std::size_t i = 0; i < count; ++i) {
        straight[i] = At(static_cast<int>(i % mWidth), static_cast<int>(i / mWidth));
        // Half a byte step: pixels below it would round to alpha 0, so their colour is replaced by
        // their neighbours'.
        known[i] = mPixels[i].a > 0.5f / 255;
    }
    // Carry edge colours a few pixels out into the transparent area.
    for (int pass = 0; pass < 6; ++pass) {
        // Pixels filled in this pass are marked only in the copy, so colour spreads one pixel per
        // pass in every direction, not along the scan order.
        std::vector<bool> next = known;
        for (int y = 0; y < mHeight; ++y)
            for (int x = 0; x < mWidth; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * mWidth + x;
                if (known[i]) continue;
                Rgba sum{0, 0, 0, 0};
                int n = 0;
                const int dx[4] = {-1, 1, 0, 0}, dy[4] = {0, 0, -1, 1};
                for (int k = 0; k < 4; ++k) {
                    const int nx = x + dx[k], ny = y + dy[k];
                    if (nx < 0 || ny < 0 || nx >= mWidth || ny >= mHeight) continue;
                    const std::size_t j = static_cast<std::size_t>(ny) * mWidth + nx;
                    if (!known[j]) continue;
                    sum = {sum.r + straight[j].r, sum.g + straight[j].g, sum.b + straight[j].b, 0};
                    ++n;
                }
                if (n == 0) continue;
                straight[i] = {sum.r / n, sum.g / n, sum.b / n, straight[i].a};
                next[i] = true;
            }
        known = std::move(next);
    }
    std::vector<unsigned char> bytes(count * 4);
    auto byte = [](float v) { return static_cast<unsigned char>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (std::size_t i = 0; i < count; ++i) {
        bytes[i * 4 + 0] = byte(straight[i].r);
        bytes[i * 4 + 1] = byte(straight[i].g);
        bytes[i * 4 + 2] = byte(straight[i].b);
        // Alpha comes from the canvas, so the spread colours stay invisible.
        bytes[i * 4 + 3] = byte(mPixels[i].a);
    }
    return bytes;
}

bool Raster::SavePng(const std::filesystem::path& file) const {
    std::vector<unsigned char> bytes = ToBytes();
    // The surface borrows the pixels without copying them, so bytes must outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bytes.data(), mWidth, mHeight, 32, mWidth * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return saved;
}

}  // namespace artgen
