#include "engine/World.h"

#include "engine/KeyValueStore.h"

namespace engine {
namespace {

World* gCurrent = nullptr;

// The world used before any engine exists and between engines. It is never destroyed, so
// nothing in it runs at process exit, after the statics it might reach are gone.
World& Detached() {
    static World* detached = new World;
    return *detached;
}

}  // namespace

World::World() : scene(*this), store(std::make_shared<KeyValueStore>()) {}

World::~World() {
    Clear();
    gameState.reset();
}

World& World::Current() { return gCurrent ? *gCurrent : Detached(); }

void World::SetCurrent(World* world) { gCurrent = world; }

void World::Clear() {
    scene.Clear();
    loads.clear();
}

}  // namespace engine
