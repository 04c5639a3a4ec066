#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Text.h"

namespace engine {

// Coverage of a rendered text, one byte a pixel, top row first.
struct TextBitmap {
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// One face of a font file, read whole, rasterised with stb_truetype.
class FontFace {
public:
    // Null, with the reason in error, when the file cannot be read or holds no such face.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& file, int faceIndex, std::string& error);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // The text (UTF-8, lines broken at '\n' and aligned) at pixelSize pixels to the em, as a line box of
    // the font's ascent to descent a line; characters the face has no glyph for are added to missing.
    TextBitmap Render(const std::string& text, int pixelSize, TextAlign align, std::set<char32_t>& missing) const;
    // The width of one line (no breaks) and the distance from one line to the next, in pixels, at pixelSize.
    float LineWidth(std::string_view line, int pixelSize) const;
    int LineSkip(int pixelSize) const;
    const std::filesystem::path& file() const { return mFile; }

private:
    FontFace() = default;
    struct Line {
        std::vector<int> glyphs;
        float width = 0;
    };
    std::vector<Line> Layout(const std::string& text, float scale, std::set<char32_t>& missing) const;

    std::filesystem::path mFile;
    std::vector<unsigned char> mBytes;
    struct Info;
    std::unique_ptr<Info> mInfo;
};

// The faces opened so far, one per file and index; a face that cannot be opened is logged once and
// answers null from then on.
class FontFaces {
public:
    const FontFace* Face(const Font& font);

private:
    std::map<std::pair<std::string, int>, std::shared_ptr<FontFace>> mFaces;
};

// The ring behind a text: its coverage grown by radius pixels all round, on a bitmap larger by the
// radius on every side, so that both centre on the same point.
TextBitmap OutlineOf(const TextBitmap& fill, int radius);

// The code points of a UTF-8 text; a broken sequence reads as U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text);

}  // namespace engine
