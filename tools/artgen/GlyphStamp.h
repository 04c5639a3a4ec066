#pragma once
#include <filesystem>
#include <string>

#include "Raster.h"

typedef struct _TTF_Font TTF_Font;

namespace artgen {

// Lays text from a font file into pictures: sized by the height of its ink, centred on a
// point, with an outline ring and a drop shadow.
class GlyphStamp {
public:
    GlyphStamp(const std::filesystem::path& fontFile, int faceIndex);
    ~GlyphStamp();
    GlyphStamp(const GlyphStamp&) = delete;
    GlyphStamp& operator=(const GlyphStamp&) = delete;

    bool ok() const { return mFont != nullptr; }

    // How a text is laid.
    struct Style {
        float inkHeight = 80;   // pixels from the top of the tallest glyph to the baseline of the lowest
        float maxWidth = 1e9f;  // the ink is made smaller to fit
        Rgba fill = Rgba::Hex(0xFFFFFF);
        Rgba outline = Rgba::Hex(0x000000, 0);
        float outlineWidth = 0;
        Rgba shadow = Rgba::Hex(0x000000, 0);
        Vec shadowOffset{0, 4};
    };
    // Draws the text with its ink centred on center.
    void Draw(Raster& raster, const std::string& text, Vec center, const Style& style);

private:
    struct Rendered {
        Mask mask;
        int inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    };
    Rendered Render(const std::string& text, int size, int outline);

    TTF_Font* mFont = nullptr;
};

}  // namespace artgen
