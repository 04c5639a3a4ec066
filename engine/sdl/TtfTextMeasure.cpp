/*
 * Measures text by asking SDL_ttf. Both measures go through Open, which keeps one font per file
 * and face and resizes it at each call, so a font has the size last asked for.
 */
#include "engine/sdl/TtfTextMeasure.h"

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine {

TtfTextMeasure::TtfTextMeasure() : mReady(TTF_Init() == 0) {
    if (!mReady) Debug::LogError(std::string("cannot start SDL_ttf: ") + TTF_GetError());
}

TtfTextMeasure::~TtfTextMeasure() {
    // Fonts are closed while SDL_ttf is still running, before the quit below.
    for (auto& [key, ttf] : mFonts)
        if (ttf) TTF_CloseFont(ttf);
    if (mReady) TTF_Quit();
}

TTF_Font* TtfTextMeasure::Open(const Font& font, int size) {
    if (!mReady) return nullptr;
    const auto key = std::make_pair(font.file.string(), font.faceIndex);
    auto it = mFonts.find(key);
    if (it == mFonts.end()) {
        // The 32 is only a starting size; the asked one is set below.
        TTF_Font* ttf = TTF_OpenFontIndex(key.first.c_str(), 32, font.faceIndex);
        // The same hinting as the drawing's, so widths agree with what is drawn.
        if (ttf) TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
        else Debug::LogError("cannot open font " + key.first + ": " + TTF_GetError());
        // A failed font is stored as null, so its file is not tried again.
        it = mFonts.emplace(key, ttf).first;
    }
    if (it->second) TTF_SetFontSize(it->second, size);
    return it->second;
}

float TtfTextMeasure::LineWidth(const Font& font, int size, std::string_view line) {
    TTF_Font* ttf = Open(font, size);
    int width = 0, height = 0;
    // The copy supplies the ending zero that a view may lack.
    if (!ttf || line.empty() || TTF_SizeUTF8(ttf, std::string(line).c_str(), &width, &height) != 0) return 0;
    return static_cast<float>(width);
}

float TtfTextMeasure::LineSkip(const Font& font, int size) {
    TTF_Font* ttf = Open(font, size);
    // Without a font, the size itself stands in for the line height.
    return ttf ? static_cast<float>(TTF_FontLineSkip(ttf)) : static_cast<float>(size);
}

}  // namespace engine
