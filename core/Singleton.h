#pragma once
#include <memory>

#include "core/GameContext.h"

// The plain singleton: created with its default constructor on first use, the same object afterwards, one
// for each game (the game context of the world in charge).
template <typename T>
class Singleton {
public:
    static T* Instance() {
        return &GameContext::Current().Part<T>([] { return std::shared_ptr<T>(new T); });
    }

protected:
    Singleton() = default;
};
