/*
 * Lays out and draws text with stb_truetype as bitmaps of 8-bit coverage. CodePoints decodes the
 * UTF-8, Layout turns it into lines of glyphs with their widths, and Render paints those lines,
 * repeating Layout's advances and kerning so that the drawing agrees with the measured width.
 * OutlineOf spreads a finished bitmap into the larger shape that lies behind it. FontFaces opens
 * each face once and remembers failures too.
 */
#include "engine/web/FontFace.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Log.h"
#include "engine/Resources.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace engine {

struct FontFace::Info {
    stbtt_fontinfo font;
    int ascent = 0, descent = 0, lineGap = 0;
};

std::vector<char32_t> CodePoints(const std::string& text) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many bytes follow; -1 marks one that cannot start a character.
        // E4 BD A0 has two to follow: E4 leaves 4, BD makes it 0x13D, and A0 makes it 0x4F60.
        const int extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
        // Also broken when the text ends before the sequence does, which keeps the loop below
        // inside the string.
        bool broken = extra < 0 || i + extra >= text.size();
        char32_t point = broken ? 0 : extra == 0 ? lead : lead & (0x7F >> (extra + 1));
        for (int k = 1; k <= extra && !broken; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) broken = true;
            else point = (point << 6) | (next & 0x3F);
        }
        points.push_back(broken ? 0xFFFD : point);
        // A broken sequence gives up one byte only, so a valid character right after it is still
        // read: E4 followed by A yields the replacement character, then A.
        i += broken ? 1 : extra + 1;
    }
    return points;
}

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& file, int faceIndex, std::string& error) {
    auto bytes = ResourceFiles::ReadFile(file);
    if (!bytes) {
        error = "cannot read the file";
        return nullptr;
    }
    std::shared_ptr<FontFace> face(new FontFace);
    face->mFile = file;
    // Moved in before the font is set up, because stb_truetype keeps a pointer into these bytes;
    // they must stay unchanged as long as the face lives.
    face->mBytes = std::move(*bytes);
    face->mInfo = std::make_unique<Info>();
    // Negative when the file has no face of that index.
    const int offset = stbtt_GetFontOffsetForIndex(face->mBytes.data(), faceIndex);
    if (offset < 0 || !stbtt_InitFont(&face->mInfo->font, face->mBytes.data(), offset)) {
        error = "no face " + std::to_string(faceIndex) + " in it";
        return nullptr;
    }
    stbtt_GetFontVMetrics(&face->mInfo->font, &face->mInfo->ascent, &face->mInfo->descent, &face->mInfo->lineGap);
    return face;
}

// Stands below the definition of Info, since deleting one needs the complete type.
FontFace::~FontFace() = default;

std::vector<FontFace::Line> FontFace::Layout(const std::string& text, float scale, std::set<char32_t>& missing) const {
    // Starts with one line, so empty text still has a line and a final line break adds an empty
    // one.
    std::vector<Line> lines(1);
    int previous = 0;
    for (const char32_t point : CodePoints(text)) {
        if (point == U'\n') {
            lines.emplace_back();
            previous = 0;
            continue;
        }
        const int glyph = stbtt_FindGlyphIndex(&mInfo->font, static_cast<int>(point));
        // Glyph 0 is the font's sign for a missing character. It is reported but still laid out,
        // so it takes up its width.
        if (glyph == 0 && point != U'\r') missing.insert(point);
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&mInfo->font, glyph, &advance, &bearing);
        Line& line = lines.back();
        // Zero means no neighbour to kern with: at a line's start, or after a missing character.
        if (previous) line.width += stbtt_GetGlyphKernAdvance(&mInfo->font, previous, glyph) * scale;
        line.glyphs.push_back(glyph);
        line.width += advance * scale;
        previous = glyph;
    }
    return lines;
}

TextBitmap FontFace::Render(const std::string& text, int pixelSize, TextAlign align, std::set<char32_t>& missing) const {
    const stbtt_fontinfo& font = mInfo->font;
    const float scale = stbtt_ScaleForMappingEmToPixels(&font, static_cast<float>(pixelSize));
    const std::vector<Line> lines = Layout(text, scale, missing);
    const int ascent = static_cast<int>(std::ceil(mInfo->ascent * scale));
    // The descent is negative, so subtracting it adds. An ascent of 800, descent of -200 and gap
    // of 50 at scale 0.02 give a height of 20 and a line skip of 21; three lines are then 20 + 2 *
    // 21 = 62 high.
    const int height = static_cast<int>(std::ceil((mInfo->ascent - mInfo->descent) * scale));
    const int lineSkip = static_cast<int>(std::ceil((mInfo->ascent - mInfo->descent + mInfo->lineGap) * scale));
    float widest = 0;
    for (const Line& line : lines) widest = std::max(widest, line.width);
    TextBitmap bitmap;
    // At least one pixel wide, even for empty text.
    bitmap.width = std::max(1, static_cast<int>(std::ceil(widest)));
    bitmap.height = height + lineSkip * static_cast<int>(lines.size() - 1);
    bitmap.alpha.assign(static_cast<std::size_t>(bitmap.width) * bitmap.height, 0);
    std::vector<unsigned char> glyphPixels;
    for (std::size_t row = 0; row < lines.size(); ++row) {
        const Line& line = lines[row];
        // In a bitmap 100 wide, a line of 40 starts at 0, 60 or 30 for left, right or centre.
        float x = align == TextAlign::Left    ? 0.0f
                  : align == TextAlign::Right ? bitmap.width - line.width
                                              : (bitmap.width - line.width) * 0.5f;
        const int baseline = ascent + lineSkip * static_cast<int>(row);
        int previous = 0;
        for (const int glyph : line.glyphs) {
            if (previous) x += stbtt_GetGlyphKernAdvance(&font, previous, glyph) * scale;
            previous = glyph;
            int advance = 0, bearing = 0;
            stbtt_GetGlyphHMetrics(&font, glyph, &advance, &bearing);
            // At x = 12.3 the glyph is drawn shifted by 0.3 and placed at 12, so the spacing is
            // not rounded to whole pixels.
            const float whole = std::floor(x), shift = x - whole;
            int x0, y0, x1, y1;
            stbtt_GetGlyphBitmapBoxSubpixel(&font, glyph, scale, scale, shift, 0, &x0, &y0, &x1, &y1);
            const int w = x1 - x0, h = y1 - y0;
            if (w > 0 && h > 0) {
                glyphPixels.assign(static_cast<std::size_t>(w) * h, 0);
                stbtt_MakeGlyphBitmapSubpixel(&font, glyphPixels.data(), w, h, w, scale, scale, shift, 0, glyph);
                for (int gy = 0; gy < h; ++gy) {
                    const int y = baseline + y0 + gy;
                    // Glyphs may reach beyond their advance or the font's ascent and descent; what
                    // falls outside the bitmap is cut off.
                    if (y < 0 || y >= bitmap.height) continue;
                    for (int gx = 0; gx < w; ++gx) {
                        const int px = static_cast<int>(whole) + x0 + gx;
                        if (px < 0 || px >= bitmap.width) continue;
                        std::uint8_t& out = bitmap.alpha[static_cast<std::size_t>(y) * bitmap.width + px];
                        // Where neighbouring glyphs overlap their coverage adds up, capped so that
                        // 200 + 100 gives 255 instead of wrapping round.
                        out = std::min(255, out + glyphPixels[static_cast<std::size_t>(gy) * w + gx]);
                    }
                }
            }
            x += advance * scale;
        }
    }
    return bitmap;
}

float FontFace::LineWidth(std::string_view line, int pixelSize) const {
    std::set<char32_t> missing;
    const float scale = stbtt_ScaleForMappingEmToPixels(&mInfo->font, static_cast<float>(pixelSize));
    const std::vector<Line> lines = Layout(std::string(line), scale, missing);
    // Rounded up as Render does for its bitmap. Only the first line counts if the text has a line
    // break, and missing characters go unreported.
    return lines.empty() ? 0 : std::ceil(lines.front().width);
}

int FontFace::LineSkip(int pixelSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&mInfo->font, static_cast<float>(pixelSize));
    // The same formula as the line skip in Render; the two must stay equal for measured and drawn
    // heights to agree.
    return static_cast<int>(std::ceil((mInfo->ascent - mInfo->descent + mInfo->lineGap) * scale));
}

// The radius must not be negative; 0 gives a plain copy. The middle is filled too, not just the
// rim.
TextBitmap OutlineOf(const TextBitmap& fill, int radius) {
    TextBitmap ring;
    ring.width = fill.width + 2 * radius;
    ring.height = fill.height + 2 * radius;
    ring.alpha.assign(static_cast<std::size_t>(ring.width) * ring.height, 0);
    // The disc's rows: for each vertical offset, how far it reaches sideways (a pixel's worth soft at its rim).
    std::vector<int> reach(2 * radius + 1);
    // A radius of 2 reaches 0, 2, 2, 2, 0 pixels sideways from top to bottom.
    for (int dy = -radius; dy <= radius; ++dy)
        reach[dy + radius] = static_cast<int>(std::floor(std::sqrt(float(radius * radius - dy * dy)) + 0.5f));
    // Grown along rows first (a running maximum per disc row), then down the columns.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(ring.width));
    for (int y = 0; y < ring.height; ++y) {
        std::uint8_t* out = &ring.alpha[static_cast<std::size_t>(y) * ring.width];
        for (int dy = -radius; dy <= radius; ++dy) {
            const int sy = y - radius + dy;
            if (sy < 0 || sy >= fill.height) continue;
            const std::uint8_t* in = &fill.alpha[static_cast<std::size_t>(sy) * fill.width];
            const int r = reach[dy + radius];
            for (int x = 0; x < ring.width; ++x) {
                // Ring column x lies over fill column x - radius. Beyond the fill the range is cut
                // short, or is empty and changes nothing.
                const int from = std::max(0, x - radius - r), to = std::min(fill.width - 1, x - radius + r);
                // The strongest pixel within reach wins, so the soft edges of the glyphs stay soft
                // in the outline.
                std::uint8_t best = out[x];
                for (int sx = from; sx <= to; ++sx) best = std::max(best, in[sx]);
                out[x] = best;
            }
        }
    }
    return ring;
}

const FontFace* FontFaces::Face(const Font& font) {
    const auto key = std::make_pair(font.file.string(), font.faceIndex);
    if (auto it = mFaces.find(key); it != mFaces.end()) return it->second.get();
    std::string error;
    auto face = FontFace::Load(font.file, font.faceIndex, error);
    if (!face) Debug::LogError("cannot open font " + key.first + ": " + error);
    // A null is stored as well, so a font that will not open is read and logged once. The face
    // stays owned by the map.
    return (mFaces[key] = std::move(face)).get();
}

}  // namespace engine
