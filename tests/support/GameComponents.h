// The game's component types, registered for the scene templates once per test program.
#pragma once
#include "game/GameScene.h"

// Registers the game's components on the first call; later calls find them registered.
inline void RegisterGameComponents() {
    static const bool registered = [] {
        GameScene::RegisterComponents();
        return true;
    }();
    (void)registered;
}
