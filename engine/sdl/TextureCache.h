#pragma once
#include <cstddef>
#include <list>
#include <memory>

#include "engine/Assets.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures of the pictures drawn so far: each file is decoded once, on its first draw, and
// freed when its picture is gone. A picture's backendTexture points at its entry here.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A loaded texture and its size in pixels.
    struct Entry {
        std::weak_ptr<Texture2D> picture;
        SDL_Texture* texture = nullptr;  // null when the file would not load
        int width = 0, height = 0;
    };

    // The picture's entry, loading its file the first time; null for no picture.
    const Entry* Get(const std::shared_ptr<Texture2D>& picture);
    // Frees every texture (the renderer lost them, or it is going away).
    void Clear();
    std::size_t size() const { return mEntries.size(); }

private:
    void Prune();

    SDL_Renderer* mRenderer;
    std::list<Entry> mEntries;  // a list, so the entries' addresses stay put
};

}  // namespace engine
