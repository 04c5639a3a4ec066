#include "engine/sdl/FrameChanges.h"

#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t kNone = static_cast<std::size_t>(-1);

}  // namespace

void FrameChanges::Reset() {
    // The pixels an item covers belong to the geometry they were found in: after a reset every item's
    // bounds are found again, or an item that kept its look would be drawn, and skipped, where it used to be.
    mDrawn.clear();
    mWhole = true;
}

void FrameChanges::SetOutput(PixelRect output) {
    if (output == mOutput) return;
    mOutput = output;
    Reset();
}

void FrameChanges::Uncovered(const PixelRect& rect, std::size_t item,
                             const std::vector<std::pair<std::size_t, PixelRect>>& covers, std::vector<PixelRect>& out) {
    std::vector<PixelRect> pieces{rect}, next;
    for (const auto& [index, cover] : covers) {
        if (index <= item) continue;
        next.clear();
        for (const PixelRect& piece : pieces) {
            const PixelRect hidden = piece.Intersect(cover);
            if (hidden.empty()) {
                next.push_back(piece);
                continue;
            }
            // What lies above, below, left and right of the hidden part.
            const PixelRect around[4] = {{piece.x, piece.y, piece.w, hidden.y - piece.y},
                                         {piece.x, hidden.y + hidden.h, piece.w, piece.y + piece.h - hidden.y - hidden.h},
                                         {piece.x, hidden.y, hidden.x - piece.x, hidden.h},
                                         {hidden.x + hidden.w, hidden.y, piece.x + piece.w - hidden.x - hidden.w, hidden.h}};
            for (const PixelRect& part : around)
                if (!part.empty()) next.push_back(part);
        }
        pieces.swap(next);
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
}

void FrameChanges::Compare(const std::vector<std::uint64_t>& looks, const std::function<PixelRect(std::size_t)>& boundsOf,
                           const std::function<PixelRect(std::size_t)>& coverOf) {
    std::vector<std::pair<std::size_t, PixelRect>> covers;
    if (coverOf)
        for (std::size_t i = 0; i < looks.size(); ++i)
            if (const PixelRect cover = coverOf(i); !cover.empty()) covers.emplace_back(i, cover);
    // The last frame's items by look, each index taken at most once, in order.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> before;
    before.reserve(mDrawn.size());
    for (std::size_t i = mDrawn.size(); i-- > 0;) before[mDrawn[i].look].push_back(i);
    std::vector<bool> kept(mDrawn.size(), false);
    std::vector<std::size_t> oldOf(looks.size(), kNone);
    std::vector<Drawn> now;
    now.reserve(looks.size());
    std::vector<PixelRect> rects;
    std::size_t latest = 0;
    bool anyKept = false;
    for (std::size_t i = 0; i < looks.size(); ++i) {
        auto found = before.find(looks[i]);
        if (found == before.end() || found->second.empty()) {
            now.push_back({looks[i], boundsOf(i)});
            Uncovered(now.back().bounds, i, covers, rects);
            continue;
        }
        const std::size_t old = found->second.back();
        found->second.pop_back();
        kept[old] = true;
        oldOf[i] = old;
        now.push_back({looks[i], mDrawn[old].bounds});
        // An item now drawn after one it used to be drawn before changes where the two overlap.
        if (anyKept && old < latest) Uncovered(now.back().bounds, i, covers, rects);
        latest = std::max(latest, old);
        anyKept = true;
    }
    // What went is hidden only where a cover kept from the last frame was in front of it then too.
    std::vector<std::pair<std::size_t, PixelRect>> keptCovers;
    for (const auto& [index, cover] : covers)
        if (oldOf[index] != kNone) keptCovers.emplace_back(oldOf[index], cover);
    for (std::size_t i = 0; i < mDrawn.size(); ++i)
        if (!kept[i]) Uncovered(mDrawn[i].bounds, i, keptCovers, rects);
    mDrawn = std::move(now);
    if (mWhole) {
        mWhole = false;
        mChanged.assign(1, mOutput);
        return;
    }
    Merge(std::move(rects));
}

void FrameChanges::Merge(std::vector<PixelRect> rects) {
    mChanged.clear();
    PixelRect all;
    for (PixelRect& rect : rects) {
        rect = rect.Intersect(mOutput);
        if (rect.empty()) continue;
        mChanged.push_back(rect);
        all = all.Union(rect);
    }
    // Many small changes (a turning crowd of pictures) are drawn as the one rectangle around them.
    if (mChanged.size() > kManyRects) mChanged.assign(1, all);
    // Rectangles that overlap, or nearly fill their union, become one: pixels drawn twice cost twice.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < mChanged.size() && !merged; ++a)
            for (std::size_t b = a + 1; b < mChanged.size() && !merged; ++b) {
                const PixelRect both = mChanged[a].Union(mChanged[b]);
                if (!mChanged[a].Overlaps(mChanged[b]) && both.area() * 4 > (mChanged[a].area() + mChanged[b].area()) * 5)
                    continue;
                mChanged[a] = both;
                mChanged.erase(mChanged.begin() + static_cast<std::ptrdiff_t>(b));
                merged = true;
            }
    }
    // Beyond a few rectangles, the two whose union adds the fewest pixels become one.
    while (mChanged.size() > kMaxRects) {
        std::size_t bestA = 0, bestB = 1;
        long long bestGrowth = -1;
        for (std::size_t a = 0; a < mChanged.size(); ++a)
            for (std::size_t b = a + 1; b < mChanged.size(); ++b) {
                const long long growth = mChanged[a].Union(mChanged[b]).area() - mChanged[a].area() - mChanged[b].area();
                if (bestGrowth < 0 || growth < bestGrowth) {
                    bestGrowth = growth;
                    bestA = a;
                    bestB = b;
                }
            }
        mChanged[bestA] = mChanged[bestA].Union(mChanged[bestB]);
        mChanged.erase(mChanged.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
    // Past half of the output, one rectangle over all of it costs little more than the pieces.
    long long total = 0;
    for (const PixelRect& rect : mChanged) total += rect.area();
    if (total * 2 > mOutput.area()) mChanged.assign(1, mOutput);
}

}  // namespace engine
