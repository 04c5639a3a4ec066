#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Backend.h"

namespace engine {

class World;

// The frame loop over one world: events, time, components, sequences, tweens, drawing, then
// removals. Each engine owns its world, so a new engine starts clean. The engine in charge is the
// one the engine's static calls reach: the latest made, or the latest to run a frame.
class Engine {
public:
    explicit Engine(Backend& backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Backend& backend() { return mBackend; }
    // This engine's scene, clocks, input, sequences and tweens.
    World& world() { return *mWorld; }
    // Puts this engine in charge (running a frame does it too).
    void TakeCharge();
    bool inCharge() const;

    // Runs one frame: the clock first, so whatever this frame's input starts counts from it.
    void Frame();
    // Runs frames until the application quits, or maxFrames (0 = no limit) have run;
    // then sends the quit event. Returns the number of frames run. While nothing moves it
    // sleeps until input comes or the next timed thing is due, whichever is first.
    std::uint64_t Run(std::uint64_t maxFrames = 0);
    // Runs one frame and paces after it as Run does, for a host that owns the loop (a browser's animation
    // frames, whose back end's Pace only notes when the next frame is wanted). False once the game quits.
    bool Step();
    // Sends the quit event to every component (once).
    void Shutdown();

    // True while something moves, or waits for frames rather than a clock, so frames must keep coming.
    bool Animating() const;
    // What the world waits for now: frames, movement, and the clock times of what is due next.
    Upcoming upcoming() const;
    // Ends the frame loop's idle wait early; may be called from any thread (a signal's own thread).
    void Wake() { mBackend.Wake(); }
    // Keeps frames coming for a while even when nothing seems to move (e.g. after a resize).
    void RequestFrames(int frames);

    // Called at the start of every frame, after the events (scripted input, the bot).
    std::function<void()> beforeFrame;

    bool paused() const { return mPaused; }

private:
    void HandleEvent(const InputEvent& event);
    // Gives the camera the back end's window size when it changed.
    void SyncWindow();
    // Waits before the next frame: a frame's time while something moves, otherwise for input or
    // for the next thing due.
    void Pace();

    Backend& mBackend;
    std::unique_ptr<World> mWorld;
    std::vector<InputEvent> mEvents;
    Vec2 mWindow{-1, -1};  // the back end's size the camera last took
    bool mPaused = false;
    bool mShutDown = false;
    bool mIdled = false;  // the loop waited on purpose before the coming frame
};

}  // namespace engine
