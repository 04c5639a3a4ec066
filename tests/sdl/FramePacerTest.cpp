// The frame clock's beat; needs no display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/sdl/FramePacer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock cannot be set back, so a system time change does not disturb the measurements.
double SecondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

TEST(FramePacerTest, FramesComeNoFasterThanTheFrameRate) {
    engine::FramePacer pacer;
    pacer.FrameSeconds();
    const auto start = Clock::now();
    for (int frame = 0; frame < 30; ++frame) {
        pacer.WaitNextFrame(60, 0);
        EXPECT_GT(pacer.FrameSeconds(), 0.0);
    }
    EXPECT_GE(SecondsSince(start), 29.0 / 60.0);
}

// A pacer that caught up would return at once from the second wait too. Here that wait must last
// most of a 16.7 ms frame, counted from the late one.
TEST(FramePacerTest, ALateFrameStartsANewBeatInsteadOfRushingToCatchUp) {
    engine::FramePacer pacer;
    pacer.FrameSeconds();
    pacer.WaitNextFrame(60, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // six frames' worth of work
    auto start = Clock::now();
    pacer.WaitNextFrame(60, 0);
    const double late = SecondsSince(start);
    start = Clock::now();
    pacer.WaitNextFrame(60, 0);
    EXPECT_LT(late, 0.005);
    EXPECT_GE(SecondsSince(start), 0.012);
}

// The first call has no earlier moment to measure from, so it reports 1/60.
TEST(FramePacerTest, TheFirstFrameCountsAsOneFrameAndLaterOnesMeasureRealTime) {
    engine::FramePacer pacer;
    EXPECT_NEAR(pacer.FrameSeconds(), 1.0 / 60.0, 1e-9);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(pacer.FrameSeconds(), 0.029);
}

}  // namespace
