#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/Assets.h"
#include "engine/RecentTexts.h"
#include "engine/Text.h"
#include "engine/web/FontFace.h"

namespace engine {

// Texts rendered to WebGL textures at the pixel size they are shown at, in white so that colour and
// fades cost nothing; the least recently drawn are dropped beyond a fixed count.
class GlTexts {
public:
    explicit GlTexts(std::size_t capacity = 256) : mKept(capacity) {}
    ~GlTexts();
    GlTexts(const GlTexts&) = delete;
    GlTexts& operator=(const GlTexts&) = delete;

    // One text as textures: the glyphs, and the outline ring behind them (when asked for).
    struct Rendered {
        unsigned fill = 0, outline = 0;
        int width = 0, height = 0;
        int outlineWidth = 0, outlineHeight = 0;
    };
    // The text at pixelSize (em height) with an outline of outlinePixels (0 for none); null when the
    // font cannot be read. A character the font has no glyph for is logged once.
    const Rendered* Get(const std::string& text, const Font& font, int pixelSize, int outlinePixels, TextAlign align);
    void Clear();

private:
    static void Free(Rendered& rendered);

    RecentTexts<Rendered> mKept;
    FontFaces mFaces;
    std::set<char32_t> mMissing;  // logged already
};

}  // namespace engine
