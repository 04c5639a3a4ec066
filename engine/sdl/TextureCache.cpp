/*
 * Turns picture files into what the renderer draws from. Get and Prefetch make an entry for a
 * picture, have Decode produce its pixels and a chain of halves, and pass these through Upload to
 * AddLevel, which stores textures, or surfaces when exact sizes are on. Fit then picks a level for
 * the draw or has Exact scale a copy. A picture's backendTexture also marks that its file was
 * tried, so a failed one is not read again until Clear. Decoding stays off the renderer and may
 * run on worker threads; mEntries and mUses are shared without a lock.
 */
#include "engine/sdl/TextureCache.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/sdl/PictureStretch.h"
#include "engine/sdl/PngImage.h"

namespace engine {
namespace {

// One pixel of an ARGB8888 surface.
Uint32 PixelAt(const SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes and may include padding, so rows are stepped by pitch / 4 pixels, not
    // by the width.
    return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

// Half the size by averaging 2 x 2 pixels, weighting colours by alpha so clear pixels add no fringe.
SDL_Surface* Halve(SDL_Surface* source) {
    // A side of one pixel stays one; an odd last column or row is dropped, so 5 pixels become 2
    // made from the first 4. The source still belongs to the caller.
    const int width = std::max(source->w / 2, 1), height = std::max(source->h / 2, 1);
    SDL_Surface* half = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!half) return nullptr;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // One opaque red pixel among three clear ones gives a red sum of 255 * 255 and an
            // alpha of 255: the result is full red (65025 / 255 = 255) at alpha (255 + 2) / 4 =
            // 64, not a darkened red.
            unsigned sum[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp matters for a side of one pixel, where the second sample would lie
                    // outside; that pixel is then counted twice.
                    const int sx = std::min(x * 2 + dx, source->w - 1), sy = std::min(y * 2 + dy, source->h - 1);
                    const Uint32 p = PixelAt(source, sx, sy), a = p >> 24;
                    for (int c = 0; c < 3; ++c) sum[c] += ((p >> (16 - 8 * c)) & 0xFF) * a;
                    alpha += a;
                }
            Uint32 q = ((alpha + 2) / 4) << 24;
            // Four clear pixels have no alpha to divide by and become clear black.
            for (int c = 0; c < 3; ++c) q |= (alpha ? sum[c] / alpha : 0) << (16 - 8 * c);
            static_cast<Uint32*>(half->pixels)[y * (half->pitch / 4) + x] = q;
        }
    return half;
}

// The smallest level at least width x height, else the largest.
TextureCache::Entry::Level* Cover(std::vector<TextureCache::Entry::Level>& levels, int width, int height) {
    // Relies on the levels running from large to small, so the last one that still covers the size
    // is the smallest. With widths 400, 200 and 100, a width of 150 takes 400, then 200, and
    // passes over 100. Exact copies are skipped: they hold no pixels to scale from. Null when
    // there is no other level.
    TextureCache::Entry::Level* best = nullptr;
    for (auto& level : levels) {
        if (level.exact) continue;
        if (!best || (level.width >= width && level.height >= height)) best = &level;
    }
    return best;
}

// The rows of a wholly opaque band round the middle column: each row's opaque run through the middle,
// the rows whose run is nearly the widest, and the rectangle all of those runs share.
TextureCache::Entry::Part OpaqueCore(const SDL_Surface* argb) {
    TextureCache::Entry::Part core;
    if (argb->w < TextureCache::kCoreMinSize || argb->h < TextureCache::kCoreMinSize) return core;
    const int middle = argb->w / 2;
    // A row whose middle pixel is not opaque keeps 0 and 0, a run of no length, which ends any
    // band it lies in.
    std::vector<int> left(argb->h, 0), right(argb->h, 0);
    int widest = 0;
    for (int y = 0; y < argb->h; ++y) {
        auto opaque = [&](int x) { return (PixelAt(argb, x, y) >> 24) == 255; };
        if (!opaque(middle)) continue;
        int l = middle, r = middle + 1;
        while (l > 0 && opaque(l - 1)) --l;
        while (r < argb->w && opaque(r)) ++r;
        left[y] = l;
        right[y] = r;
        widest = std::max(widest, r - l);
    }
    if (widest < TextureCache::kCoreMinSize / 2) return core;
    // The longest run of rows that are nearly as wide as the widest, and what they share.
    int bestTop = 0, bestBottom = 0;
    for (int y = 0; y < argb->h;) {
        // Nine tenths in whole numbers: with a widest run of 200, a run of 180 passes and one of
        // 179 does not.
        if ((right[y] - left[y]) * 10 < widest * 9) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < argb->h && (right[y] - left[y]) * 10 >= widest * 9) ++y;
        // Of bands equally tall, the topmost wins.
        if (y - top > bestBottom - bestTop) bestTop = top, bestBottom = y;
    }
    if (bestBottom - bestTop < TextureCache::kCoreMinSize / 2) return core;
    int l = 0, r = argb->w;
    // Each of these runs contains the middle column, so they share at least that one. A slanted
    // shape can still leave so little that the inset below makes the part empty.
    for (int y = bestTop; y < bestBottom; ++y) l = std::max(l, left[y]), r = std::min(r, right[y]);
    // One source pixel in from each side: filtering blends the edge with what lies beyond it.
    const float w = float(argb->w), h = float(argb->h);
    core = {(l + 1) / w, (bestTop + 1) / h, (r - 1) / w, (bestBottom - 1) / h};
    return core;
}

// The smallest rectangle holding every pixel that is not wholly clear.
TextureCache::Entry::Part ShownPart(const SDL_Surface* argb) {
    if (argb->w < TextureCache::kCoreMinSize || argb->h < TextureCache::kCoreMinSize) return {0, 0, 1, 1};
    int left = argb->w, top = argb->h, right = 0, bottom = 0;
    for (int y = 0; y < argb->h; ++y)
        for (int x = 0; x < argb->w; ++x)
            if (PixelAt(argb, x, y) >> 24) {
                // Right and bottom are one past the last pixel, so a single pixel at x = 5 spans 5
                // to 6 and has a width.
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
    // No pixel moved the bounds, so the picture is wholly clear; without this the part would come
    // out inverted.
    if (right <= left) return {0, 0, 0, 0};
    const float w = float(argb->w), h = float(argb->h);
    return {left / w, top / h, right / w, bottom / h};
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, bool exactSizes, std::filesystem::path kept)
    : mRenderer(renderer), mExactSizes(exactSizes), mKept(std::move(kept)) {}

// Clear rather than just freeing, since pictures may outlive the cache and would keep pointers to
// entries that are gone. The renderer must still exist here.
TextureCache::~TextureCache() { Clear(); }

// Takes over the surface: with exact sizes the level keeps it, otherwise it is freed once copied
// to a texture. A texture that cannot be made leaves its level out.
void TextureCache::AddLevel(Entry& entry, SDL_Surface* surface) {
    if (mExactSizes) {
        entry.levels.push_back({nullptr, surface, surface->w, surface->h, false, mUses});
        return;
    }
    SDL_Texture* texture = SDL_CreateTextureFromSurface(mRenderer, surface);
    const int width = surface->w, height = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entry.levels.push_back({texture, nullptr, width, height, false, mUses});
}

SDL_Surface* TextureCache::Read(const Texture2D& picture, const DecodedPictures& kept, bool keep, Decoded& decoded) {
    // The eight notes are the core's left, top, right and bottom, then the same four of the shown
    // part. Keep is given them in this order below, so the two must change together, and pictures
    // already kept would be misread after a change.
    DecodedPictures::Notes notes{};
    if (SDL_Surface* surface = kept.Load(picture.file, notes)) {
        decoded.core = {notes[0], notes[1], notes[2], notes[3]};
        decoded.shown = {notes[4], notes[5], notes[6], notes[7]};
        return surface;
    }
    SDL_Surface* surface = PngImage::Load(picture.file, decoded.error);
    if (!surface) return nullptr;
    // Both parts are found once, on the full-size pixels; being shares of the size, they hold for
    // the halves and exact copies too.
    decoded.core = OpaqueCore(surface);
    decoded.shown = ShownPart(surface);
    // Not kept (a full disk, a folder not to be written) only costs the next start its decoding.
    const Entry::Part &core = decoded.core, &shown = decoded.shown;
    if (keep) kept.Keep(picture.file, *surface, {core.left, core.top, core.right, core.bottom, shown.left, shown.top, shown.right, shown.bottom});
    return surface;
}

// Static and without the renderer, so that Prefetch can run it on several threads. The surfaces in
// the result are the caller's until Upload takes them; there are none when the file would not
// load.
TextureCache::Decoded TextureCache::Decode(const Texture2D& picture, const DecodedPictures& kept, bool keep, float width,
                                           float height) {
    Decoded decoded;
    SDL_Surface* surface = Read(picture, kept, keep, decoded);
    if (!surface) return decoded;
    decoded.surfaces.push_back(surface);
    // Halves only as far as this draw shrinks the picture: most are never drawn much smaller.
    while (surface->w >= 32 && surface->h >= 32 && surface->w >= 2 * width && surface->h >= 2 * height) {
        // An 800 x 600 picture drawn at 150 x 100 gets 400 x 300 and 200 x 150, then stops since
        // 200 is less than 300: the last half still covers the draw. The limit of 32 also ends the
        // loop for a draw of size zero.
        surface = Halve(surface);
        // When memory runs out, the levels made so far serve.
        if (!surface) break;
        decoded.surfaces.push_back(surface);
    }
    return decoded;
}

// Runs on the renderer's thread, so failures met by the workers are logged from here. A failed
// picture keeps its entry, with no levels.
void TextureCache::Upload(Entry& entry, const Texture2D& picture, Decoded& decoded) {
    if (decoded.surfaces.empty()) Debug::LogError("cannot load picture " + picture.file.string() + ": " + decoded.error);
    entry.core = decoded.core;
    entry.shown = decoded.shown;
    // Largest first, the order Cover depends on; each surface passes to AddLevel, so the list is
    // emptied afterwards.
    for (SDL_Surface* surface : decoded.surfaces) AddLevel(entry, surface);
    decoded.surfaces.clear();
}

// Links both ways: the entry watches the picture weakly and does not keep it alive, while the
// picture points back with a plain pointer that Clear has to reset.
TextureCache::Entry& TextureCache::Add(const std::shared_ptr<Texture2D>& picture) {
    Entry& entry = mEntries.emplace_back();
    entry.picture = picture;
    picture->backendTexture = &entry;
    return entry;
}

void TextureCache::Prefetch(const std::vector<Wanted>& pictures) {
    // Points into the caller's list, which stays valid because the threads are joined before
    // returning. A picture listed twice is decoded once, for the size it was first listed with.
    std::vector<const Wanted*> missing;
    for (const Wanted& wanted : pictures)
        if (wanted.picture && !wanted.picture->backendTexture &&
            std::none_of(missing.begin(), missing.end(), [&](const Wanted* w) { return w->picture == wanted.picture; }))
            missing.push_back(&wanted);
    // A lone picture gains nothing from a thread; Get loads it when it is drawn.
    if (missing.size() < 2) return;
    // The files are decoded side by side; the textures are made here, where the renderer lives.
    std::vector<Decoded> decoded(missing.size());
    // The core count may be reported as 0, which the clamp turns into 1. Three pictures on sixteen
    // cores use three threads, twenty pictures use eight.
    const std::size_t workers = std::min<std::size_t>(missing.size(), std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < workers; ++t)
        threads.emplace_back([&] {
            // Each index is handed out once by the atomic counter, so every thread writes to slots
            // of its own and the results need no lock.
            for (std::size_t i; (i = next++) < missing.size();)
                decoded[i] = Decode(*missing[i]->picture, mKept, mKeeping, missing[i]->width, missing[i]->height);
        });
    // The threads use this call's locals by reference, and the uploads below need every result.
    for (std::thread& thread : threads) thread.join();
    Prune();
    for (std::size_t i = 0; i < missing.size(); ++i) Upload(Add(missing[i]->picture), *missing[i]->picture, decoded[i]);
}

const TextureCache::Entry* TextureCache::Get(const std::shared_ptr<Texture2D>& picture, float width, float height) {
    if (!picture) return nullptr;
    // The size counts for the first load alone: a picture first drawn large and later small gets
    // no further halves.
    if (picture->backendTexture) return static_cast<const Entry*>(picture->backendTexture);
    // Entries of vanished pictures are dropped when something new is loaded, so a picture already
    // here costs no walk through the list.
    Prune();
    Entry& entry = Add(picture);
    Decoded decoded = Decode(*picture, mKept, mKeeping, width, height);
    Upload(entry, *picture, decoded);
    return &entry;
}

SDL_Texture* TextureCache::Fit(const std::shared_ptr<Texture2D>& picture, float width, float height) {
    auto* entry = const_cast<Entry*>(Get(picture, width, height));
    if (!entry || entry->levels.empty()) return nullptr;
    // The count serves as a clock for lastUse. It moves on before the level is chosen, so the
    // level drawn now is the newest.
    ++mUses;
    // The renderer draws a rectangle of whole pixels, its size cut down to whole pixels.
    const int w = std::max(1, static_cast<int>(width)), h = std::max(1, static_cast<int>(height));
    if (mExactSizes) return Exact(*entry, w, h);
    // Without exact sizes no level is marked exact, so levels that are not empty always give one
    // here.
    Entry::Level* level = Cover(entry->levels, w, h);
    level->lastUse = mUses;
    return level->texture;
}

const SDL_Surface* TextureCache::Source(const std::shared_ptr<Texture2D>& picture, float width, float height) {
    auto* entry = const_cast<Entry*>(Get(picture, width, height));
    // Without exact sizes the decoded pixels were freed after the upload, so there is nothing to
    // give.
    if (!mExactSizes || !entry || entry->levels.empty()) return nullptr;
    ++mUses;
    // The surface stays the cache's and lasts until its entry is freed. These levels are never
    // pushed out by exact copies.
    return Cover(entry->levels, static_cast<int>(width), static_cast<int>(height))->pixels;
}

// Finds or makes the copy of one size. A texture returned here may be destroyed when other sizes
// of the same picture are asked for later, so it should not be held beyond the draw.
SDL_Texture* TextureCache::Exact(Entry& entry, int width, int height) {
    for (auto& level : entry.levels)
        if (level.exact && level.width == width && level.height == height) {
            level.lastUse = mUses;
            return level.texture;
        }
    const SDL_Surface* source = Cover(entry.levels, width, height)->pixels;
    SDL_Texture* copy = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    // Nothing is stored on failure, so the next draw tries again.
    if (!copy || SDL_LockTexture(copy, nullptr, &pixels, &pitch) != 0) {
        if (copy) SDL_DestroyTexture(copy);
        return nullptr;
    }
    PictureStretch stretch;
    // Both pitches are in bytes and are passed on in pixels; the texture's may differ from its
    // width.
    stretch.Draw({static_cast<const std::uint32_t*>(source->pixels), source->w, source->h, source->pitch / 4},
                 {0, 0, float(width), float(height)}, {0, 0, width, height}, static_cast<std::uint32_t*>(pixels), pitch / 4);
    SDL_UnlockTexture(copy);
    SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
    // Only a few sizes are kept: a picture whose size is animated passes through many.
    std::size_t exact = 0;
    for (const auto& level : entry.levels) exact += level.exact ? 1 : 0;
    // Makes room before the new copy goes in. With copies last used at 5, 9 and 7, the one from 5
    // goes. The count guarantees that an exact level is found, so oldest is valid when it is
    // destroyed.
    if (exact >= kExactCopies) {
        auto oldest = entry.levels.end();
        for (auto it = entry.levels.begin(); it != entry.levels.end(); ++it)
            if (it->exact && (oldest == entry.levels.end() || it->lastUse < oldest->lastUse)) oldest = it;
        SDL_DestroyTexture(oldest->texture);
        entry.levels.erase(oldest);
    }
    entry.levels.push_back({copy, nullptr, width, height, true, mUses});
    return copy;
}

// A level owns either a texture or a surface. The picture's backendTexture is left alone: Clear
// resets it, and Prune has no picture left to reset.
void TextureCache::Free(Entry& entry) {
    for (const Entry::Level& level : entry.levels) {
        if (level.texture) SDL_DestroyTexture(level.texture);
        if (level.pixels) SDL_FreeSurface(level.pixels);
    }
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
        // Must come before the entries go: a picture still alive would otherwise point at freed
        // memory. With null, its next draw loads the file again.
        if (auto picture = entry.picture.lock()) picture->backendTexture = nullptr;
        Free(entry);
    }
    mEntries.clear();
}

}  // namespace engine
