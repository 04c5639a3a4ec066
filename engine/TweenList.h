#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Upcoming.h"

namespace engine {

class GameObject;
class Tween;

// The running tweens of one world, stepped once per frame.
class TweenList {
public:
    TweenList() = default;
    TweenList(const TweenList&) = delete;
    TweenList& operator=(const TweenList&) = delete;

    // Takes a new tween in; it starts with the next step.
    Tween& Add(std::shared_ptr<Tween> tween);
    // Advances every tween by the scaled (or, for unscaled ones, the real) frame time, then
    // frees the stopped ones; tweens made meanwhile start with the next step.
    void Step(float deltaTime, float unscaledDeltaTime);
    // Stops every tween of the object; complete = jump to the end and call completions.
    int Kill(const GameObject* target, bool complete);
    // Stops every tween; they are freed by the next step.
    void KillAll();
    // Frees every tween at once (the world is emptied).
    void Clear();
    std::size_t ActiveCount() const;
    // Adds what the running tweens wait for: the end of a delay or of a pass; a tween past its
    // delay also moves something, or, at a frame rate of its own, wants the frame of its next beat.
    void AddUpcoming(Upcoming& upcoming, double time, double unscaledTime) const;

private:
    std::vector<std::shared_ptr<Tween>> mTweens;
    int mStepping = 0;
};

}  // namespace engine
