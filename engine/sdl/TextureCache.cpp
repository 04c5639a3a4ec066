#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Half the size by averaging 2 x 2 pixels, weighting colours by alpha so clear pixels add no fringe.
SDL_Surface* Halve(SDL_Surface* source) {
    const int width = std::max(source->w / 2, 1), height = std::max(source->h / 2, 1);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!half) return nullptr;
    const auto* in = static_cast<const Uint8*>(source->pixels);
    auto* out = static_cast<Uint8*>(half->pixels);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned sum[4] = {0, 0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const int sx = std::min(x * 2 + dx, source->w - 1), sy = std::min(y * 2 + dy, source->h - 1);
                    const Uint8* p = in + sy * source->pitch + sx * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += p[c] * p[3];
                    sum[3] += p[3];
                }
            Uint8* q = out + y * half->pitch + x * 4;
            for (int c = 0; c < 3; ++c) q[c] = static_cast<Uint8>(sum[3] ? sum[c] / sum[3] : 0);
            q[3] = static_cast<Uint8>((sum[3] + 2) / 4);
        }
    return half;
}

}  // namespace

TextureCache::~TextureCache() { Clear(); }

const TextureCache::Entry::Level* TextureCache::Entry::Pick(float width, float height) const {
    if (levels.empty()) return nullptr;
    const Level* best = &levels.front();
    for (const Level& level : levels)
        if (level.width >= width && level.height >= height) best = &level;
    return best;
}

void TextureCache::AddLevel(Entry& entry, SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.levels.push_back({texture, surface->w, surface->h});
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<Texture2D>& picture) {
    if (!picture) return nullptr;
    if (picture->backendTexture) return static_cast<const Entry*>(picture->backendTexture);
    Prune();
    Entry& entry = mEntries.emplace_back();
    entry.picture = picture;
    picture->backendTexture = &entry;

    SDL_Surface* loaded = IMG_Load(picture->file.string().c_str());
    SDL_Surface* surface = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!surface) {
        Debug::LogError("cannot load picture " + picture->file.string() + ": " + IMG_GetError());
        return &entry;
    }
    AddLevel(entry, surface);
    while (surface && surface->w >= 32 && surface->h >= 32) {
        SDL_Surface* half = Halve(surface);
        SDL_FreeSurface(surface);
        surface = half;
        if (surface) AddLevel(entry, surface);
    }
    if (surface) SDL_FreeSurface(surface);
    return &entry;
}

void TextureCache::Free(Entry& entry) {
    for (const Entry::Level& level : entry.levels) SDL_DestroyTexture(level.texture);
    entry.levels.clear();
}

void TextureCache::Prune() {
    mEntries.remove_if([](Entry& entry) {
        if (!entry.picture.expired()) return false;
        Free(entry);
        return true;
    });
}

void TextureCache::Clear() {
    for (Entry& entry : mEntries) {
        if (auto picture = entry.picture.lock()) picture->backendTexture = nullptr;
        Free(entry);
    }
    mEntries.clear();
}

}  // namespace engine
