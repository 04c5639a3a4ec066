#include "core/GameContext.h"

#include <atomic>

GameContext::~GameContext() {
    // The later parts may reach the earlier ones as they go, so the parts go in the reverse order of their slots.
    while (!mParts.empty()) mParts.pop_back();
}

GameContext& GameContext::Current() {
    engine::World& world = engine::World::Current();
    if (!world.gameState) world.gameState = std::make_unique<GameContext>();
    return static_cast<GameContext&>(*world.gameState);
}

std::size_t GameContext::NextSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

std::shared_ptr<void>& GameContext::Slot(std::size_t index) {
    if (index >= mParts.size()) mParts.resize(index + 1);
    return mParts[index];
}
