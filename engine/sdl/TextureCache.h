#pragma once
#include <cstddef>
#include <list>
#include <memory>
#include <vector>

#include "engine/Assets.h"

struct SDL_Renderer;
struct SDL_Surface;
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

    // A picture's textures: the full size and successive halves, since the renderer filters
    // between neighbouring pixels only and a picture drawn at a quarter of its size would shimmer.
    struct Entry {
        struct Level {
            SDL_Texture* texture;
            int width, height;
        };
        std::weak_ptr<Texture2D> picture;
        std::vector<Level> levels;  // empty when the file would not load
        // The smallest level at least as large as the drawn size in pixels.
        const Level* Pick(float width, float height) const;
    };

    // The picture's entry, loading its file the first time; null for no picture.
    const Entry* Get(const std::shared_ptr<Texture2D>& picture);
    // Frees every texture (the renderer lost them, or it is going away).
    void Clear();
    std::size_t size() const { return mEntries.size(); }

private:
    void Prune();
    static void Free(Entry& entry);
    void AddLevel(Entry& entry, SDL_Surface* surface);

    SDL_Renderer* mRenderer;
    std::list<Entry> mEntries;  // a list, so the entries' addresses stay put
};

}  // namespace engine
