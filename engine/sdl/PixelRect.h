/*
 * Rectangle arithmetic in which anything without positive width and height counts as empty,
 * covering no pixels.
 */
#pragma once
#include <algorithm>

namespace engine {

// A rectangle of whole output pixels: left, top, width, height.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;

    bool empty() const { return w <= 0 || h <= 0; }
    // Widened before multiplying, since the product of two large sides can exceed an int.
    long long area() const { return empty() ? 0 : static_cast<long long>(w) * h; }
    bool operator==(const PixelRect&) const = default;

    PixelRect Union(const PixelRect& o) const {
        // An empty rectangle is ignored; otherwise a default one at 0, 0 would stretch the result
        // to the origin.
        if (empty()) return o;
        if (o.empty()) return *this;
        const int left = std::min(x, o.x), top = std::min(y, o.y);
        return {left, top, std::max(x + w, o.x + o.w) - left, std::max(y + h, o.y + o.h) - top};
    }
    PixelRect Intersect(const PixelRect& o) const {
        const int left = std::max(x, o.x), top = std::max(y, o.y);
        const int right = std::min(x + w, o.x + o.w), bottom = std::min(y + h, o.y + o.h);
        // Rectangles that merely touch share no pixels: x 0 to 10 and x 10 to 20 give an empty
        // result.
        if (right <= left || bottom <= top) return {};
        return {left, top, right - left, bottom - top};
    }
    bool Overlaps(const PixelRect& o) const { return !Intersect(o).empty(); }
    // Larger by the given pixels on every side.
    PixelRect Grown(int pixels) const { return {x - pixels, y - pixels, w + 2 * pixels, h + 2 * pixels}; }
};

}  // namespace engine
