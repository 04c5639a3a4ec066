#pragma once
#include <cstddef>
#include <map>
#include <string>

#include "engine/Assets.h"
#include "engine/RecentTexts.h"
#include "engine/Text.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// Texts rendered to textures at the pixel size they are shown at, in white so that colour
// and fades cost nothing; the least recently drawn are dropped beyond a fixed count.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer, std::size_t capacity = 256);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // One text as textures: the glyphs, and the outline ring behind them (when asked for),
    // both centred on the same point.
    struct Rendered {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int width = 0, height = 0;                // fill size in pixels
        int outlineWidth = 0, outlineHeight = 0;
    };

    // The text at pixelSize (em height), with an outline of outlinePixels (0 for none);
    // null when the font or the text cannot be rendered.
    const Rendered* Get(const std::string& text, const Font& font, int pixelSize, int outlinePixels, TextAlign align);
    // Frees every texture and font.
    void Clear();
    std::size_t size() const { return mKept.size(); }
    // Texts rendered since the start (a cache miss each).
    std::size_t renderCount() const { return mRenderCount; }

private:
    TTF_Font* OpenFont(const Font& font);
    SDL_Texture* Render(TTF_Font* ttf, const std::string& text, int& width, int& height);
    static void Free(Rendered& rendered);

    SDL_Renderer* mRenderer;
    std::size_t mRenderCount = 0;
    RecentTexts<Rendered> mKept;
    std::map<std::pair<std::string, int>, TTF_Font*> mFonts;  // (file, face) -> font, resized per use
};

}  // namespace engine
