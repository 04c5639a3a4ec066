#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The leading items of the frame that have held still for a while (the background, the board, its
// empty cells), drawn once into a texture the size of the output: a frame starts from a copy of it
// instead of drawing them again. When one of them changes (a press lifts a block) the layer is set aside
// at once, without drawing anything, and frames are drawn without it; it is drawn again, with what has
// settled by then, only in a calm frame (one that comes a while after the last), so that no frame of a
// drag pays for drawing the whole output.
class SettledLayer {
public:
    explicit SettledLayer(SDL_Renderer* renderer) : mRenderer(renderer) {}
    ~SettledLayer();
    SettledLayer(const SettledLayer&) = delete;
    SettledLayer& operator=(const SettledLayer&) = delete;

    // Follows this frame's items (their looks, back to front) at `now` seconds, for an output of the
    // given size; calm: the frame comes kCalmSeconds or more after the last one. Afterwards count() says how
    // many leading items the layer stands for; when stale(), the caller must draw them into texture() and
    // then call Drawn().
    void Follow(const std::vector<std::uint64_t>& looks, double now, int width, int height, bool calm);
    std::size_t count() const { return mLayered.size(); }
    bool stale() const { return mStale; }
    // The layer's texture (null while it holds no item); the caller's target while stale.
    SDL_Texture* texture() const { return mTexture; }
    void Drawn() { mStale = false; }
    // Drops the texture (the renderer lost it, or the output changed).
    void Reset();

    // Seconds an item must keep its look before it joins the layer.
    static constexpr double kSettleSeconds = 1.5;
    // A frame this long after the last is calm: nothing moves on at the frame rate (three frames of 60 a
    // second went by), though a slow decoration may still turn at a dozen frames a second.
    static constexpr double kCalmSeconds = 0.05;

private:
    SDL_Renderer* mRenderer;
    SDL_Texture* mTexture = nullptr;
    int mWidth = 0, mHeight = 0;
    std::vector<std::uint64_t> mLooks;     // the last frame's looks, by position
    std::vector<double> mSince;            // when each position took its look
    std::vector<std::uint64_t> mLayered;   // the looks the texture shows
    bool mStale = false;
};

}  // namespace engine
