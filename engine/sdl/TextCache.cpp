/*
 * Turns texts into textures and keeps them, so that a text asked for again costs a lookup. Get
 * looks for a kept entry first; on a miss it opens the font, sets its size, alignment and outline,
 * renders the fill and perhaps an outline, and stores the result. Fonts are kept apart from texts,
 * one handle per file and face, shared by all sizes.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity) : mRenderer(renderer), mKept(capacity) {}

TextCache::~TextCache() { Clear(); }

void TextCache::Free(Rendered& rendered) {
    if (rendered.fill) SDL_DestroyTexture(rendered.fill);
    if (rendered.outline) SDL_DestroyTexture(rendered.outline);
}

// Destroys the textures, so a result of an earlier Get must not be used afterwards.
void TextCache::Clear() {
    mKept.Clear(Free);
    for (auto& [key, ttf] : mFonts)
        if (ttf) TTF_CloseFont(ttf);
    mFonts.clear();
}

TTF_Font* TextCache::OpenFont(const Font& font) {
    const auto key = std::make_pair(font.file.string(), font.faceIndex);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    // The 32 is only a starting size: Get sets the wanted one before it renders.
    TTF_Font* ttf = TTF_OpenFontIndex(key.first.c_str(), 32, font.faceIndex);
    if (ttf) TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    else Debug::LogError("cannot open font " + key.first + ": " + TTF_GetError());
    // A font that failed to open is kept as null, so it is tried and logged once until Clear.
    mFonts[key] = ttf;
    return ttf;
}

SDL_Texture* TextCache::Render(TTF_Font* ttf, const std::string& text, int& width, int& height) {
    const SDL_Color white{255, 255, 255, 255};
    // Only texts with line breaks need the wrapping renderer; 0 wraps at the breaks alone.
    SDL_Surface* surface = text.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(ttf, text.c_str(), white)
                                                                 : TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, 0);
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, const Font& font, int pixelSize,
                                          int outlinePixels, TextAlign align) {
    const std::string key = RecentTexts<Rendered>::Key(text, font, pixelSize, outlinePixels, align);
    // A text whose fill failed is kept too, and gives null here without another try.
    if (const auto* kept = mKept.Find(key)) return kept->ok ? &kept->rendered : nullptr;

    RecentTexts<Rendered>::Entry entry;
    if (TTF_Font* ttf = OpenFont(font)) {
        ++mRenderCount;
        TTF_SetFontSize(ttf, pixelSize);
        TTF_SetFontWrappedAlign(ttf, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                     : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        Rendered& rendered = entry.rendered;
        // The handle keeps its outline between calls, so the fill needs it back at 0.
        TTF_SetFontOutline(ttf, 0);
        rendered.fill = Render(ttf, text, rendered.width, rendered.height);
        if (rendered.fill && outlinePixels > 0) {
            TTF_SetFontOutline(ttf, outlinePixels);
            rendered.outline = Render(ttf, text, rendered.outlineWidth, rendered.outlineHeight);
            TTF_SetFontOutline(ttf, 0);
        }
        // The fill alone decides: if only the outline fails, the text is still returned, with a
        // null outline.
        entry.ok = rendered.fill != nullptr;
    }

    auto& kept = mKept.Add(key, std::move(entry), Free);
    return kept.ok ? &kept.rendered : nullptr;
}

}  // namespace engine
