/*
 * Works out which leading items have kept their looks long enough, and whether the texture still
 * stands for them. Follow stamps each position when its look changes, counts the settled run from
 * the front, then keeps, drops or extends the list of layered looks. It draws no item itself: the
 * stale flag hands that to the caller.
 */
#include "engine/sdl/SettledLayer.h"

#include <algorithm>

#include <SDL.h>

namespace engine {

SettledLayer::~SettledLayer() { Reset(); }

void SettledLayer::Reset() {
    if (mTexture) SDL_DestroyTexture(mTexture);
    mTexture = nullptr;
    mLayered.clear();
    mStale = false;
}

void SettledLayer::Follow(const std::vector<std::uint64_t>& looks, double now, int width, int height, bool calm) {
    if (width != mWidth || height != mHeight) {
        Reset();
        mWidth = width;
        mHeight = height;
    }
    mSince.resize(looks.size(), now);
    for (std::size_t i = 0; i < looks.size(); ++i)
        if (i >= mLooks.size() || mLooks[i] != looks[i]) mSince[i] = now;
    mLooks = looks;
    // Only an unbroken run from the front counts: items unchanged for 5, 2, 0.3 and 9 seconds give
    // 2, since the fourth lies over one still unsettled.
    std::size_t settled = 0;
    while (settled < looks.size() && now - mSince[settled] >= kSettleSeconds) ++settled;

    const bool holds = mLayered.size() <= looks.size() && std::equal(mLayered.begin(), mLayered.end(), looks.begin());
    if (!holds) {
        // Set aside, texture kept: frames go on without it until a calm one draws it again.
        mLayered.clear();
        mStale = false;
        return;
    }
    if (settled <= mLayered.size() || !calm) return;
    mLayered.assign(looks.begin(), looks.begin() + static_cast<std::ptrdiff_t>(settled));
    mStale = true;
    if (!mTexture) {
        mTexture = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        if (!mTexture) {
            mLayered.clear();
            mStale = false;
            return;
        }
        SDL_SetTextureBlendMode(mTexture, SDL_BLENDMODE_NONE);
    }
}

}  // namespace engine
