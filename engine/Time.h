#pragma once
#include <cstdint>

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

    // Longest frame the game clock takes; a stall beyond it is not replayed.
    static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

    // Called by the engine at the start of a frame with the real seconds since the last one.
    static void Advance(double realSeconds);
    static void Reset();

private:
    static inline float sDelta = 0, sUnscaledDelta = 0, sTimeScale = 1;
    static inline double sTime = 0, sUnscaledTime = 0;
    static inline std::uint64_t sFrame = 0;
};

}  // namespace engine
