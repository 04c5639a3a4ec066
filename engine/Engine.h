#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Backend.h"

namespace engine {

// The frame loop: events, time, components, sequences, tweens, drawing, then removals.
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();

    static Engine* Current();
    Backend& backend() { return mBackend; }

    // Runs one frame.
    void Frame();
    // Runs frames until the application quits, or maxFrames (0 = no limit) have run;
    // then sends the quit event. Returns the number of frames run.
    std::uint64_t Run(std::uint64_t maxFrames = 0);
    // Sends the quit event to every component (once).
    void Shutdown();

    // True while something moves or waits on a clock, so frames must keep coming.
    bool Animating() const;
    // Keeps frames coming for a while even when nothing seems to move (e.g. after a resize).
    void RequestFrames(int frames);

    // Called at the start of every frame, after the events (scripted input, the bot).
    std::function<void()> beforeFrame;

    bool paused() const { return mPaused; }

private:
    void HandleEvent(const InputEvent& event);

    Backend& mBackend;
    std::vector<InputEvent> mEvents;
    bool mPaused = false;
    bool mShutDown = false;
};

}  // namespace engine
