#pragma once
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Math.h"

namespace engine {
class Engine;
class GameObject;
class HeadlessBackend;
}  // namespace engine

// The bot's finger: presses, taps and drags through the scripted pointer input, on the places the screens
// and the board show, and first makes sure that a finger there would reach what it aims at.
class BotFinger {
public:
    BotFinger(engine::Engine& engine, engine::HeadlessBackend& backend);

    // What a finger on the object's centre would touch instead of it: empty when a press there reaches the
    // object (the first object with a pointer handler from the top-most element under it up through its
    // parents), else a description of what is in the way.
    static std::string Cover(engine::GameObject* target);
    // Presses and releases on the object's centre and runs two frames.
    void Press(engine::GameObject* target);
    // Presses and releases on a board cell and runs two frames.
    void Tap(int cell);
    // Presses the block on cell from, drags it in two steps and releases it over cell to; runs the frames the
    // drop takes. Returns the cells the drag controller reported as dropped on.
    std::vector<int> Drag(int from, int to);

private:
    void PressAt(engine::Vec3 at);
    void Frames(int count);

    engine::Engine& mEngine;
    engine::HeadlessBackend& mBackend;
    std::vector<int> mDrops;
    Subscription mDropped;
};
