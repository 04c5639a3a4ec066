#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/sdl/PixelRect.h"

namespace engine {

// What changed on screen since the last frame, as a few rectangles. Each drawn item is known by its
// look (a hash of everything that decides its pixels) and the pixels it may cover; an item that
// appears, disappears, changes or moves in front of another one it was behind marks its pixels.
class FrameChanges {
public:
    // Compares this frame's items, back to front, with the last frame's. boundsOf(i) gives the pixels
    // item i may cover; it is asked only for items that were not drawn before. coverOf(i), when given, the
    // pixels item i hides wholly: a change behind it is not marked there.
    void Compare(const std::vector<std::uint64_t>& looks, const std::function<PixelRect(std::size_t)>& boundsOf,
                 const std::function<PixelRect(std::size_t)>& coverOf = {});
    // Forgets the last frame: the next Compare marks the whole output and asks every item's bounds.
    void Reset();
    // Sets the output's size; a new size resets.
    void SetOutput(PixelRect output);

    // The changed rectangles, inside the output, not overlapping much; empty when nothing changed.
    const std::vector<PixelRect>& changed() const { return mChanged; }
    // The pixels each item of this frame may cover, in its order.
    const PixelRect& bounds(std::size_t item) const { return mDrawn[item].bounds; }

    // Changed rectangles beyond this are merged into fewer, larger ones.
    static constexpr std::size_t kMaxRects = 8;
    // More changes than this are taken as the one rectangle around them all.
    static constexpr std::size_t kManyRects = 48;

private:
    struct Drawn {
        std::uint64_t look;
        PixelRect bounds;
    };
    void Merge(std::vector<PixelRect> rects);
    // The parts of a rectangle that none of the covers in front of an item hides, added to out.
    static void Uncovered(const PixelRect& rect, std::size_t item, const std::vector<std::pair<std::size_t, PixelRect>>& covers,
                          std::vector<PixelRect>& out);

    PixelRect mOutput;
    bool mWhole = true;
    std::vector<Drawn> mDrawn;
    std::vector<PixelRect> mChanged;
};

}  // namespace engine
