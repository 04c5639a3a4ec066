#pragma once
#include <deque>

#include "engine/Backend.h"

namespace engine {

// No window: a clock stepped by a fixed amount per frame, scripted input, silent audio.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(double stepSeconds = 1.0 / 60.0, int width = 1080, int height = 1920);

    // Queues an event for the next frame.
    void Push(InputEvent event) { mQueue.push_back(event); }
    // Pointer helpers in canvas units (origin centre, y up), turned into window pixels; touch for a finger,
    // otherwise the mouse.
    void PointerDown(float worldX, float worldY, bool touch = false);
    void PointerMove(float worldX, float worldY, bool touch = false);
    void PointerUp(float worldX, float worldY, bool touch = false);
    void Key(KeyCode key);  // down this frame, up the next

    void SetStep(double seconds) { mStep = seconds; }
    double step() const { return mStep; }
    // With jumping on, a frame that no sequence needs at once and that no queued input waits for
    // advances the clock in whole steps straight to the step before the first one at which something
    // is due, so the frames in which something happens come at the same clock times, each one step
    // long, as with plain stepping, without the idle ones between.
    void SetJumping(bool jumping) { mJumping = jumping; }
    bool jumping() const { return mJumping; }
    // The next frame advances by one step even when jumping: for a caller that acts on what the very
    // next frame shows, as it would with plain stepping.
    void StepNext() { mStepNext = true; }

    void PollEvents(std::vector<InputEvent>& out) override;
    double FrameSeconds(const Upcoming& next) override;
    bool jumps() const override { return mJumping; }
    void Present() override {}
    void Pace(bool, std::optional<double>) override {}
    AudioBackend& Audio() override { return mAudio; }
    Vec2 windowSize() const override { return mWindow; }

private:
    InputEvent Pointer(InputEvent::Type type, float worldX, float worldY, bool touch) const;

    double mStep;
    bool mJumping = false;
    bool mStepNext = false;
    Vec2 mWindow;
    std::deque<InputEvent> mQueue;
    SilentAudio mAudio;
};

}  // namespace engine
