/*
 * Keeps rendered texts in a list ordered by use, with an index from a key of everything that
 * affects the pixels to the list entry. Get answers a hit from the index; a miss opens or reuses
 * the font, renders fill and outline, and evicts from the tail. Failures are stored like
 * successes, so a text or font that cannot be rendered is not tried again on each draw. A returned
 * pointer lasts only until its entry is evicted or Clear runs.
 */
#include "engine/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine {

TextCache::TextCache(SDL_Renderer* renderer, std::size_t capacity) : mRenderer(renderer), mCapacity(capacity) {}

TextCache::~TextCache() { Clear(); }

void TextCache::Free(Entry& entry) {
    if (entry.rendered.fill) SDL_DestroyTexture(entry.rendered.fill);
    if (entry.rendered.outline) SDL_DestroyTexture(entry.rendered.outline);
}

void TextCache::Clear() {
    for (Entry& entry : mEntries) Free(entry);
    mEntries.clear();
    mIndex.clear();
    for (auto& [key, ttf] : mFonts)
        if (ttf) TTF_CloseFont(ttf);
    mFonts.clear();
}

// A font that fails to open is kept as null, so its error is logged once and not on every miss
// until Clear.
TTF_Font* TextCache::OpenFont(const Font& font) {
    const auto key = std::make_pair(font.file.string(), font.faceIndex);
    if (auto it = mFonts.find(key); it != mFonts.end()) return it->second;
    TTF_Font* ttf = TTF_OpenFontIndex(key.first.c_str(), 32, font.faceIndex);
    if (ttf) TTF_SetFontHinting(ttf, TTF_HINTING_LIGHT);
    else Debug::LogError("cannot open font " + key.first + ": " + TTF_GetError());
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
    // The size has to be read before the surface is freed.
    width = surface->w;
    height = surface->h;
    SDL_FreeSurface(surface);
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

const TextCache::Rendered* TextCache::Get(const std::string& text, const Font& font, int pixelSize,
                                          int outlinePixels, TextAlign align) {
    // Alignment only matters between lines, so single-line texts share one entry whatever their
    // alignment.
    const bool multiline = text.find('\n') != std::string::npos;
    std::string key = font.file.string();
    key += '\x1f' + std::to_string(font.faceIndex) + '\x1f' + std::to_string(pixelSize) + '\x1f' +
           std::to_string(outlinePixels) + '\x1f' + std::to_string(multiline ? static_cast<int>(align) : 0) + '\x1f';
    key += text;
    if (auto it = mIndex.find(key); it != mIndex.end()) {
        // Splicing moves the node without invalidating the iterator held in the index.
        mEntries.splice(mEntries.begin(), mEntries, it->second);
        return it->second->ok ? &it->second->rendered : nullptr;
    }

    Entry entry;
    entry.key = key;
    if (TTF_Font* ttf = OpenFont(font)) {
        ++mRenderCount;
        // One open font serves all sizes and alignments, so each miss sets its whole state again.
        TTF_SetFontSize(ttf, pixelSize);
        TTF_SetFontWrappedAlign(ttf, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                     : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        Rendered& rendered = entry.rendered;
        TTF_SetFontOutline(ttf, 0);
        rendered.fill = Render(ttf, text, rendered.width, rendered.height);
        if (rendered.fill && outlinePixels > 0) {
            // The outlined glyphs come out larger than the fill, hence their separate size. A
            // failed outline leaves the fill usable.
            TTF_SetFontOutline(ttf, outlinePixels);
            rendered.outline = Render(ttf, text, rendered.outlineWidth, rendered.outlineHeight);
            TTF_SetFontOutline(ttf, 0);
        }
        entry.ok = rendered.fill != nullptr;
    }

    mEntries.push_front(std::move(entry));
    mIndex[key] = mEntries.begin();
    while (mEntries.size() > mCapacity) {
        Free(mEntries.back());
        // The index entry goes first because its key is read from the list entry about to be
        // popped.
        mIndex.erase(mEntries.back().key);
        mEntries.pop_back();
    }
    return mEntries.front().ok ? &mEntries.front().rendered : nullptr;
}

}  // namespace engine
