#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The game clocks of the engine in charge, advanced once per frame by it.
class Time {
public:
    static float deltaTime();             // scaled seconds of this frame
    static float unscaledDeltaTime();
    static double time();                 // scaled seconds since start
    static double unscaledTime();
    static std::uint64_t frameCount();
    static float timeScale();
    static void SetTimeScale(float scale);

    // Longest frame the game clock takes while something moves; a stall beyond it is not
    // replayed. A frame that follows the frame loop's own idle wait takes all of its time.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Tells an idle frame loop when to wake: the query answers the game time of the next thing
    // due that the engine cannot see (the game's own timers), or nothing.
    static void SetWakeUp(std::function<std::optional<double>()> nextDue);
    // Real seconds from now until the wake-up query's next due time, or nothing.
    static std::optional<double> SecondsToWakeUp();
    // The game time of the wake-up query's next due time, or nothing.
    static std::optional<double> NextWakeUp();
    // Asks the frame loop to run a frame by the given game time at the latest: for a component that
    // checks the clock each frame. Holds until the next frame starts, so it is asked again each frame.
    static void WakeAt(double gameTime);
    // The same for a time on the unscaled clock.
    static void WakeAtRealTime(double unscaledTime);
    // The same for a frame that only shows a change (a slow decorative turn): a frame loop with a window
    // wakes for it, one without (the bot's clock) passes over it.
    static void WakeToShow(double unscaledTime);
    // The earliest times asked for with WakeAt, WakeAtRealTime and WakeToShow since this frame started, or nothing.
    static std::optional<double> wakeAt();
    static std::optional<double> wakeAtRealTime();
    static std::optional<double> wakeToShow();

    // Called by the engine at the start of a frame with the real seconds since the last one;
    // afterIdle: the frame loop waited on purpose since then, so the whole time counts.
    static void Advance(double realSeconds, bool afterIdle = false);
    // Back to the start: no time, no frames, normal speed, no wake-up query.
    static void Reset();

private:
    static Time& Clock();

    float mDelta = 0, mUnscaledDelta = 0, mTimeScale = 1;
    double mTime = 0, mUnscaledTime = 0;
    std::uint64_t mFrame = 0;
    std::function<std::optional<double>()> mWakeUp;
    std::optional<double> mWakeAt, mWakeAtReal, mWakeToShow;
};

}  // namespace engine
