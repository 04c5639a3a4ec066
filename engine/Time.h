#pragma once
#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

// The game clocks, advanced once per frame by the engine.
class Time {
public:
    static float deltaTime() { return sDelta; }             // scaled seconds of this frame
    static float unscaledDeltaTime() { return sUnscaledDelta; }
    static double time() { return sTime; }                  // scaled seconds since start
    static double unscaledTime() { return sUnscaledTime; }
    static std::uint64_t frameCount() { return sFrame; }
    static float timeScale() { return sTimeScale; }
    static void SetTimeScale(float scale) { sTimeScale = scale < 0 ? 0 : scale; }

    // Longest frame the game clock takes while something moves; a stall beyond it is not
    // replayed. A frame that follows the frame loop's own idle wait takes all of its time.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Tells an idle frame loop when to wake: the query answers the game time of the next thing
    // due that the engine cannot see (the game's own timers), or nothing.
    static void SetWakeUp(std::function<std::optional<double>()> nextDue) { sWakeUp = std::move(nextDue); }
    // Real seconds from now until the wake-up query's next due time, or nothing.
    static std::optional<double> SecondsToWakeUp();

    // Called by the engine at the start of a frame with the real seconds since the last one;
    // afterIdle: the frame loop waited on purpose since then, so the whole time counts.
    static void Advance(double realSeconds, bool afterIdle = false);
    static void Reset();

private:
    static inline float sDelta = 0, sUnscaledDelta = 0, sTimeScale = 1;
    static inline double sTime = 0, sUnscaledTime = 0;
    static inline std::uint64_t sFrame = 0;
    static inline std::function<std::optional<double>()> sWakeUp;
};

}  // namespace engine
