/*
 * Measures the time between frames and sleeps towards a deadline that moves on by one period per
 * frame. Deadlines build on the previous deadline rather than on the wake-up time, so small sleep
 * errors do not add up.
 */
#include "engine/sdl/FramePacer.h"

#include <chrono>
#include <thread>

#include <SDL.h>

namespace engine {

FramePacer::FramePacer() : mFrequency(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FramePacer::Now() const { return static_cast<double>(SDL_GetPerformanceCounter()) / mFrequency; }

double FramePacer::FrameSeconds() {
    const std::uint64_t now = SDL_GetPerformanceCounter();
    const double seconds = mLastFrame ? static_cast<double>(now - mLastFrame) / mFrequency : 1.0 / 60.0;
    mLastFrame = now;
    return seconds;
}

void FramePacer::WaitNextFrame(int frameRate, double early) {
    const double period = 1.0 / (frameRate > 0 ? frameRate : 60);
    const double now = Now();
    // Without a beat, counting starts from the last FrameSeconds call.
    const double beat = mDeadline >= 0 ? mDeadline : static_cast<double>(mLastFrame) / mFrequency;
    const double next = beat + period;
    if (next <= now) {
        mDeadline = now;
        return;
    }
    mDeadline = next;
    // nanosleep keeps to a fraction of a millisecond on Linux, so no spinning is needed.
    const double remaining = next - early - now;
    // At 50 frames per second with a beat at 10.000, now 10.005 and early 0.002, this sleeps 0.013
    // seconds.
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
}

void FramePacer::Restart() { mDeadline = -1; }

}  // namespace engine
