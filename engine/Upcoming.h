#pragma once
#include <algorithm>
#include <optional>

namespace engine {

// What a world waits for after a frame: whether only the very next frame can tell (a wait of frames,
// a condition), whether something on screen moves with the clock, and when the next timed things
// are due. The frame loop sleeps until then; a fast headless clock jumps there.
struct Upcoming {
    bool nextFrame = false;
    bool moving = false;
    std::optional<double> due;      // scaled game time
    std::optional<double> dueReal;  // unscaled time
    std::optional<double> dueShown; // unscaled time of a frame that only shows a change (no clock jumps to it)

    void Due(double gameTime) { due = due ? std::min(*due, gameTime) : gameTime; }
    void DueReal(double unscaledTime) { dueReal = dueReal ? std::min(*dueReal, unscaledTime) : unscaledTime; }
    void DueShown(double unscaledTime) { dueShown = dueShown ? std::min(*dueShown, unscaledTime) : unscaledTime; }
};

}  // namespace engine
