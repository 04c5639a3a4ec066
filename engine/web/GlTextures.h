#pragma once
#include <list>
#include <memory>

#include "engine/Assets.h"

namespace engine {

// WebGL textures of the pictures drawn so far: each file is decoded once (stb_image), on its first draw,
// with its smaller sizes made by the GPU where it can; freed when its picture is gone.
class GlTextures {
public:
    // mipmaps: whether the context makes smaller sizes of any picture (WebGL 2) or only of square
    // power-of-two ones (WebGL 1).
    explicit GlTextures(bool anySizeMipmaps) : mAnySizeMipmaps(anySizeMipmaps) {}
    ~GlTextures();
    GlTextures(const GlTextures&) = delete;
    GlTextures& operator=(const GlTextures&) = delete;

    // The texture to draw the picture with, loading it the first time; 0 for none or one that does not load.
    unsigned Get(const std::shared_ptr<Texture2D>& picture);
    // Forgets every texture (the context was lost, or is going away).
    void Clear();

private:
    struct Entry {
        std::weak_ptr<Texture2D> picture;
        unsigned texture = 0;
    };
    void Prune();
    unsigned Load(const Texture2D& picture);

    bool mAnySizeMipmaps;
    std::list<Entry> mEntries;  // a list, so the entries' addresses stay put
};

}  // namespace engine
