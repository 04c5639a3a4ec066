#pragma once
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/sdl/DecodedPictures.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Textures of the pictures drawn so far: each file is decoded once, on its first draw, and freed
// when its picture is gone. A picture's backendTexture points at its entry here.
class TextureCache {
public:
    // exactSizes: every picture is drawn from a copy of exactly the size it is drawn at (software
    // drawing, where scaling is dear and a partly redrawn picture must land on the same pixels);
    // otherwise from the smallest copy at least that large, which the renderer scales.
    // kept: the folder where decoded pictures are kept for later starts (empty: none).
    TextureCache(SDL_Renderer* renderer, bool exactSizes, std::filesystem::path kept = {});
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A picture's levels: its own size first, then the halves its first draw needed (the renderer
    // filters between neighbouring pixels only, so a picture drawn at a quarter of its size would
    // shimmer), then the exact sizes it was drawn at. With exact sizes the first levels keep the decoded
    // pixels (the copies are scaled from them) and only the exact ones are textures.
    struct Entry {
        struct Level {
            SDL_Texture* texture;
            SDL_Surface* pixels;  // ARGB8888; null for a texture
            int width, height;
            bool exact;
            std::uint64_t lastUse;
        };
        // A part of the picture, as shares of its width and height.
        struct Part {
            float left = 0, top = 0, right = 0, bottom = 0;
            bool empty() const { return right <= left || bottom <= top; }
        };
        std::weak_ptr<Texture2D> picture;
        std::vector<Level> levels;  // empty when the file would not load
        // The part of a large picture that is wholly opaque (empty when none is worth knowing): what the
        // picture hides behind it, drawn untinted and unturned.
        Part core;
        // The part outside which every pixel is clear: nothing needs drawing there.
        Part shown{0, 0, 1, 1};
    };

    // The texture to draw the picture with at width x height pixels, loading its file the first
    // time; null for no picture or one that does not load. May switch the renderer's target while
    // it makes a copy, and puts it back.
    SDL_Texture* Fit(const std::shared_ptr<Texture2D>& picture, float width, float height);
    // A picture about to be drawn at width x height pixels.
    struct Wanted {
        std::shared_ptr<Texture2D> picture;
        float width, height;
    };
    // Loads the pictures not loaded yet, decoding their files side by side (a first frame shows many).
    void Prefetch(const std::vector<Wanted>& pictures);
    // The picture's entry, loading it for a first draw at width x height pixels; null for no picture.
    const Entry* Get(const std::shared_ptr<Texture2D>& picture, float width, float height);
    // With exact sizes: the decoded pixels to scale the picture from when it is drawn at width x height (the
    // smallest level at least that large), loading its file the first time; null for no picture.
    const SDL_Surface* Source(const std::shared_ptr<Texture2D>& picture, float width, float height);
    // Pictures decoded from now on are not kept for later starts (the first frame's are: they are what a start
    // waits for; all of them would take tens of MiB).
    void StopKeeping() { mKeeping = false; }
    // Frees every texture (the renderer lost them, or it is going away).
    void Clear();
    std::size_t size() const { return mEntries.size(); }

    // Exact-size copies kept per picture; the least recently drawn goes first.
    static constexpr std::size_t kExactCopies = 3;
    // Pictures at least this large each way have their opaque core and their shown part found.
    static constexpr int kCoreMinSize = 128;

private:
    void Prune();
    static void Free(Entry& entry);
    // A file decoded into its own size and the halves a draw at width x height needs, off the renderer's thread.
    struct Decoded {
        std::vector<SDL_Surface*> surfaces;
        Entry::Part core, shown;
        std::string error;
    };
    // The picture's own pixels, read from those kept or decoded from its file (and kept then).
    static SDL_Surface* Read(const Texture2D& picture, const DecodedPictures& kept, bool keep, Decoded& decoded);
    static Decoded Decode(const Texture2D& picture, const DecodedPictures& kept, bool keep, float width, float height);
    void Upload(Entry& entry, const Texture2D& picture, Decoded& decoded);
    Entry& Add(const std::shared_ptr<Texture2D>& picture);
    void AddLevel(Entry& entry, SDL_Surface* surface);
    SDL_Texture* Exact(Entry& entry, int width, int height);

    SDL_Renderer* mRenderer;
    bool mExactSizes;
    DecodedPictures mKept;
    bool mKeeping = true;
    std::uint64_t mUses = 0;
    std::list<Entry> mEntries;  // a list, so the entries' addresses stay put
};

}  // namespace engine
