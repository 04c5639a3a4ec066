#pragma once
#include <cstdint>

namespace engine {

// The frame clock on SDL's performance counter, and the sleep that holds a steady frame rate.
class FramePacer {
public:
    FramePacer();

    // Seconds since the previous call; the first call returns one frame at 60 per second.
    double FrameSeconds();
    // Sleeps until the next frame is due at frameRate frames per second, ending `early`
    // seconds before (a vsync'd present waits the rest). A frame that ran late starts a new beat.
    void WaitNextFrame(int frameRate, double early);
    // Forgets the beat, after a wait that was not a frame.
    void Restart();

private:
    double Now() const;

    double mFrequency;
    std::uint64_t mLastFrame = 0;
    double mDeadline = -1;
};

}  // namespace engine
