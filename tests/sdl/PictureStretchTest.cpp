// A picture stretched over a rectangle of output pixels: any part of it comes out as that part of the whole.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/sdl/PictureStretch.h"

namespace sdltest {
namespace {

using engine::PictureStretch;
using engine::PixelRect;

// A small picture of distinct, partly clear pixels.
std::vector<std::uint32_t> Noise(int width, int height) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    // A fixed seed gives the same picture on every run, and unsigned arithmetic wraps at 2^32 by
    // rule, so the overflow here is wanted.
    std::uint32_t state = 12345;
    for (std::uint32_t& pixel : pixels) pixel = state = state * 1664525u + 1013904223u;
    return pixels;
}

// The result is packed: its rows are area.w long and its first pixel is the area's top-left
// corner, not the target's. A new PictureStretch is used for each call, so a part can't gain from
// anything worked out for the whole.
std::vector<std::uint32_t> Stretch(const PictureStretch::Source& source, const PictureStretch::Target& target,
                                   const PixelRect& area) {
    std::vector<std::uint32_t> out(static_cast<std::size_t>(area.w) * area.h);
    PictureStretch stretch;
    stretch.Draw(source, target, area, out.data(), area.w);
    return out;
}

TEST(PictureStretchTest, EveryPartComesOutAsThatPartOfTheWhole) {
    const int width = 9, height = 6;
    const std::vector<std::uint32_t> pixels = Noise(width, height);
    const PictureStretch::Source source{pixels.data(), width, height, width};
    const struct {
        const char* name;
        PictureStretch::Target target;
    } cases[] = {
        {"four times larger, on fractions of pixels", {3.3f, 1.7f, 36.4f, 24.2f}},
        {"a little larger", {-2.5f, 0.25f, 11.1f, 7.9f}},
        {"smaller", {0.6f, 0.4f, 5.3f, 3.7f}},
    };
    for (const auto& test : cases) {
        const PixelRect whole = PictureStretch::Covered(test.target);
        ASSERT_FALSE(whole.empty()) << test.name;
        // The reference for all three parts. The parts reach two or three pixels in from the
        // edges, so a new case must cover at least four columns and three rows.
        const std::vector<std::uint32_t> all = Stretch(source, test.target, whole);
        // Strips and odd pieces, the last ones reaching the edges.
        for (const PixelRect part : {PixelRect{whole.x, whole.y + 1, whole.w, 2}, PixelRect{whole.x + 1, whole.y, 3, whole.h},
                                     PixelRect{whole.x + whole.w - 2, whole.y + whole.h - 3, 2, 3}}) {
            const std::vector<std::uint32_t> piece = Stretch(source, test.target, part);
            int differing = 0;
            // Both buffers start at their own corner, so the part's offset within the whole is
            // added. In the "smaller" case the whole is {1, 0, 5, 4} and the corner part {4, 1, 2,
            // 3}: its first pixel is compared with all[1 * 5 + 3], which is all[8].
            for (int y = 0; y < part.h; ++y)
                for (int x = 0; x < part.w; ++x)
                    differing += piece[y * part.w + x] != all[(part.y - whole.y + y) * whole.w + part.x - whole.x + x];
            EXPECT_EQ(differing, 0) << test.name << ": the part at " << part.x << "," << part.y;
        }
    }
}

TEST(PictureStretchTest, AtItsOwnSizeThePictureIsCopiedAndAFlatOneStaysFlat) {
    const std::vector<std::uint32_t> pixels = Noise(5, 4);
    const PictureStretch::Source source{pixels.data(), 5, 4, 5};
    // At equal sizes each output centre falls on a source centre, so the neighbour has weight 0
    // and even the lowest bits must survive.
    EXPECT_EQ(Stretch(source, {0, 0, 5, 4}, {0, 0, 5, 4}), pixels);
    // The four bytes differ, so swapped channels would show. Mixing equal values with weights that
    // add up to 256 gives the value back exactly, hence no tolerance.
    const std::vector<std::uint32_t> flat(12, 0x80C04020u);
    const std::vector<std::uint32_t> stretched = Stretch({flat.data(), 4, 3, 4}, {0.5f, 0, 13.7f, 9.1f}, {1, 0, 13, 9});
    EXPECT_EQ(stretched, std::vector<std::uint32_t>(stretched.size(), 0x80C04020u));
}

TEST(PictureStretchTest, EachChannelMixesItsTwoNeighboursByTheirDistance) {
    // One row, so that only the filtering along x mixes; eleven pixels, more than a multiple of four.
    const std::vector<std::uint32_t> pixels = Noise(3, 1);
    const std::vector<std::uint32_t> stretched = Stretch({pixels.data(), 3, 1, 3}, {0, 0, 11, 1}, {0, 0, 11, 1});
    ASSERT_EQ(stretched.size(), 11u);
    for (int x = 0; x < 11; ++x) {
        // Output centres are mapped to source centres and held within the row. Pixel 0 gives -0.36
        // and becomes 0, pixel 4 gives 0.727, pixel 10 gives 2.36 and becomes 2.
        const double at = std::clamp((x + 0.5) * 3 / 11 - 0.5, 0.0, 2.0);
        // On the last source pixel the second neighbour is that pixel itself, which avoids a read
        // past the row.
        const int first = static_cast<int>(at), second = std::min(first + 1, 2);
        // Weights are in 256ths: 0.727 for pixel 4 becomes 186, so it takes 70 parts of source
        // pixel 0 and 186 of pixel 1.
        const auto weight = static_cast<std::uint32_t>(std::lround((at - first) * 256));
        std::uint32_t expected = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            const std::uint32_t a = (pixels[first] >> shift) & 0xFF, b = (pixels[second] >> shift) & 0xFF;
            expected |= ((a * (256 - weight) + b * weight) >> 8) << shift;
        }
        EXPECT_EQ(stretched[x], expected) << "pixel " << x;
    }
}

TEST(PictureStretchTest, APixelIsCoveredWhenItsCentreIsInside) {
    EXPECT_EQ(PictureStretch::Covered({0, 0, 4, 2}), (PixelRect{0, 0, 4, 2}));
    // Across, 0.6 to 2.6 holds the centres 1.5 and 2.5; down, 0.4 to 1.6 holds 0.5 and 1.5.
    EXPECT_EQ(PictureStretch::Covered({0.6f, 0.4f, 2.0f, 1.2f}), (PixelRect{1, 0, 2, 2}));
    // No centre lies between 1.2 and 1.4, and the result is then the default rectangle, its
    // position zero too.
    EXPECT_EQ(PictureStretch::Covered({1.2f, 1.2f, 0.2f, 0.2f}), PixelRect{});
}

}  // namespace
}  // namespace sdltest
