#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {

TextureCache::~TextureCache() { Clear(); }

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<Texture2D>& picture) {
    if (!picture) return nullptr;
    if (picture->backendTexture) return static_cast<const Entry*>(picture->backendTexture);
    Prune();
    Entry& entry = mEntries.emplace_back();
    entry.picture = picture;
    entry.texture = IMG_LoadTexture(mRenderer, picture->file.string().c_str());
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_QueryTexture(entry.texture, nullptr, nullptr, &entry.width, &entry.height);
    } else {
        Debug::LogError("cannot load picture " + picture->file.string() + ": " + IMG_GetError());
    }
    picture->backendTexture = &entry;
    return &entry;
}

void TextureCache::Prune() {
    mEntries.remove_if([](Entry& entry) {
        if (!entry.picture.expired()) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

void TextureCache::Clear() {
    for (Entry& entry : mEntries) {
        if (auto picture = entry.picture.lock()) picture->backendTexture = nullptr;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    mEntries.clear();
}

}  // namespace engine
