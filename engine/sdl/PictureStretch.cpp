/*
 * Stretches a picture by bilinear filtering in whole 256ths, first along x and then along y. Draw
 * works out a tap for each column and row of the area, has FilteredRow filter the two source rows
 * an output row lies between, and blends them with MixRows. Two filtered rows stay cached from one
 * output row to the next, so a source row shared by neighbouring output rows is filtered once.
 * Taps, weights and cached rows are members that each Draw overwrites, so one object cannot run
 * two Draws at the same time.
 */
#include "engine/sdl/PictureStretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {
namespace {

// a and b mixed channel by channel, b weighing weight / 256; two channels at a time, in 16-bit lanes.
inline std::uint32_t Mix(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
    // The weight runs from 0 to 256, both included; at 256 nothing of a is left and the result is
    // exactly b.
    const std::uint32_t keep = 256 - weight;
    // The weights add up to 256, so a lane reaches at most 255 * 256 = 65280 and cannot carry into
    // its neighbour. Channels of 100 and 200 at weight 64 give (19200 + 12800) >> 8 = 125.
    const std::uint32_t redBlue = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
    // Shifted down before the multiplication, these two channels end up in the high bytes of their
    // lanes, where they belong, so only the mask is needed afterwards.
    const std::uint32_t alphaGreen = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
    return redBlue | alphaGreen;
}

// Rows a and b mixed into out, b weighing weight / 256: the same as Mix pixel by pixel.
void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t weight, std::uint32_t* out, std::size_t count) {
    std::size_t x = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel in a 16-bit lane.
    const __m128i zero = _mm_setzero_si128();
    const __m128i keep = _mm_set1_epi16(static_cast<short>(256 - weight)), take = _mm_set1_epi16(static_cast<short>(weight));
    for (; x + 4 <= count; x += 4) {
        const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + x));
        const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + x));
        // The low 16 bits of each product are enough, as the sum stays within 65280; the shift has
        // to be the logical one, since sums above 32767 would count as negative in an arithmetic
        // shift.
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(upper, zero), keep),
                                                         _mm_mullo_epi16(_mm_unpacklo_epi8(lower, zero), take)), 8);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(upper, zero), keep),
                                                          _mm_mullo_epi16(_mm_unpackhi_epi8(lower, zero), take)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    // Takes the last one to three pixels, or the whole row without SSE2.
    for (; x < count; ++x) out[x] = Mix(a[x], b[x], weight);
}

}  // namespace

// A centre exactly on the left or top edge counts, one on the right or bottom edge does not: x =
// 0.5 with w = 2 gives left 0 and right 2, so pixels 0 and 1.
PixelRect PictureStretch::Covered(const Target& target) {
    // A pixel belongs to the target when its centre does.
    const int left = static_cast<int>(std::ceil(target.x - 0.5f)), top = static_cast<int>(std::ceil(target.y - 0.5f));
    const int right = static_cast<int>(std::ceil(target.x + target.w - 0.5f));
    const int bottom = static_cast<int>(std::ceil(target.y + target.h - 0.5f));
    // A target thinner than a pixel can fall between two centres and cover nothing.
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// Finds the taps of count output pixels beginning at from. Two source pixels stretched over four
// from 0 have scale 0.5: output pixel 1 lies at 1.5 * 0.5 - 0.5 = 0.25, so it takes pixels 0 and 1
// with weight 64.
void PictureStretch::Taps(int sourceSize, float start, float size, int from, int count, std::vector<Tap>& taps) {
    taps.resize(static_cast<std::size_t>(std::max(count, 0)));
    const double scale = double(sourceSize) / std::max(double(size), 1e-6);
    for (int i = 0; i < count; ++i) {
        // Counted from the absolute pixel index rather than summed step by step, so a partial area
        // gets the same taps as the whole. The clamp repeats the border pixels outwards and needs
        // sourceSize to be at least 1, which Draw checks.
        const double at = std::clamp((from + i + 0.5 - double(start)) * scale - 0.5, 0.0, double(sourceSize - 1));
        const int first = static_cast<int>(at);
        // A fraction just below 1 rounds up to 256, which the mixing accepts as all of the second
        // pixel.
        const auto weight = static_cast<std::uint32_t>(std::lround((at - first) * 256));
        taps[static_cast<std::size_t>(i)] = {first, std::min(first + 1, sourceSize - 1), weight};
    }
}

const std::uint32_t* PictureStretch::FilteredRow(const Source& source, int row, int keep) {
    for (int slot = 0; slot < 2; ++slot)
        if (mFilteredRow[slot] == row) return mFiltered[slot].data();
    // The row named by keep must survive, because the caller still needs it for the same output
    // row; the other slot is overwritten.
    const int slot = mFilteredRow[0] == keep ? 1 : 0;
    std::vector<std::uint32_t>& out = mFiltered[slot];
    out.resize(mColumns.size());
    const std::uint32_t* in = source.pixels + static_cast<std::ptrdiff_t>(row) * source.pitch;
    std::size_t i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, as MixRows does; the columns' weights were spread over their channels' lanes.
    const __m128i zero = _mm_setzero_si128(), whole = _mm_set1_epi16(256);
    // Gathers the first or second source pixel of two neighbouring columns, widened to 16-bit
    // lanes; they are loaded singly because taps need not be adjacent in the source.
    const auto pair = [&](std::size_t at, bool second) {
        const Tap& left = mColumns[at];
        const Tap& right = mColumns[at + 1];
        const __m128i one = _mm_cvtsi32_si128(static_cast<int>(in[second ? left.second : left.first]));
        const __m128i two = _mm_cvtsi32_si128(static_cast<int>(in[second ? right.second : right.first]));
        return _mm_unpacklo_epi8(_mm_unpacklo_epi32(one, two), zero);
    };
    const auto mixed = [&](std::size_t at) {
        const __m128i take = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mColumnWeights.data() + at * 4));
        const __m128i keep = _mm_sub_epi16(whole, take);
        return _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(pair(at, false), keep), _mm_mullo_epi16(pair(at, true), take)), 8);
    };
    for (; i + 4 <= mColumns.size(); i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out.data() + i), _mm_packus_epi16(mixed(i), mixed(i + 2)));
#endif
    for (; i < mColumns.size(); ++i) {
        const Tap& tap = mColumns[i];
        out[i] = tap.weight ? Mix(in[tap.first], in[tap.second], tap.weight) : in[tap.first];
    }
    mFilteredRow[slot] = row;
    return out.data();
}

void PictureStretch::Draw(const Source& source, const Target& target, const PixelRect& area, std::uint32_t* out,
                          int outPitch) {
    if (area.empty() || source.width <= 0 || source.height <= 0) return;
    Taps(source.width, target.x, target.w, area.x, area.w, mColumns);
    Taps(source.height, target.y, target.h, area.y, area.h, mRows);
    mColumnWeights.resize(mColumns.size() * 4);
    for (std::size_t i = 0; i < mColumns.size(); ++i)
        std::fill_n(mColumnWeights.begin() + static_cast<std::ptrdiff_t>(i * 4), 4, static_cast<std::uint16_t>(mColumns[i].weight));
    // Rows left from an earlier Draw were filtered with other columns or another picture, so none
    // may be reused.
    mFilteredRow[0] = mFilteredRow[1] = -1;
    for (int y = 0; y < area.h; ++y) {
        const Tap& tap = mRows[static_cast<std::size_t>(y)];
        std::uint32_t* row = out + static_cast<std::ptrdiff_t>(y) * outPitch;
        // Naming the second row as the one to keep stops this call from evicting it. Going from
        // rows 0 and 1 to rows 1 and 2, row 1 is found again and row 2 replaces row 0.
        const std::uint32_t* upper = FilteredRow(source, tap.first, tap.second);
        // With no weight on the second row it is not even filtered.
        if (tap.weight == 0) {
            std::memcpy(row, upper, mColumns.size() * sizeof(std::uint32_t));
            continue;
        }
        const std::uint32_t* lower = FilteredRow(source, tap.second, tap.first);
        MixRows(upper, lower, tap.weight, row, mColumns.size());
    }
}

}  // namespace engine
