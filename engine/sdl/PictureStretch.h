#pragma once
#include <cstdint>
#include <vector>

#include "engine/sdl/PixelRect.h"

namespace engine {

// A picture of 32-bit pixels (any order of the four channels) scaled by bilinear filtering onto a rectangle
// of output pixels. Each output pixel is found from the whole rectangle alone, so a part of it comes out
// exactly as the same part of the whole: a large picture can be drawn again only where the frame changed,
// without a scaled copy of its own.
class PictureStretch {
public:
    struct Source {
        const std::uint32_t* pixels;
        int width, height;
        int pitch;  // in pixels
    };
    // The rectangle, in output pixels, the picture is stretched over (fractions allowed).
    struct Target {
        float x, y, w, h;
    };

    // The output pixels whose centres lie inside the target.
    static PixelRect Covered(const Target& target);
    // Writes the pixels of `area` (inside Covered(target)) into out, row after row, outPitch pixels apart.
    void Draw(const Source& source, const Target& target, const PixelRect& area, std::uint32_t* out, int outPitch);

private:
    // Where an output pixel takes its two neighbouring source pixels along one axis, and the second's
    // weight in 256ths.
    struct Tap {
        int first, second;
        std::uint32_t weight;
    };
    static void Taps(int sourceSize, float start, float size, int from, int count, std::vector<Tap>& taps);
    // A source row filtered along x, in one of the two rows kept (not in the one holding `keep`).
    const std::uint32_t* FilteredRow(const Source& source, int row, int keep);

    std::vector<Tap> mColumns, mRows;
    std::vector<std::uint16_t> mColumnWeights;  // each column's weight, once for each of its four channels
    std::vector<std::uint32_t> mFiltered[2];
    int mFilteredRow[2] = {-1, -1};
};

}  // namespace engine
