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
    // Pointer helpers in canvas units (origin centre, y up), turned into window pixels.
    void PointerDown(float worldX, float worldY);
    void PointerMove(float worldX, float worldY);
    void PointerUp(float worldX, float worldY);
    void Key(KeyCode key);  // down this frame, up the next

    void SetStep(double seconds) { mStep = seconds; }
    double step() const { return mStep; }

    void PollEvents(std::vector<InputEvent>& out) override;
    double FrameSeconds() override { return mStep; }
    void Present() override {}
    void Pace(bool, double) override {}
    AudioBackend& Audio() override { return mAudio; }
    Vec2 windowSize() const override { return mWindow; }

private:
    InputEvent Pointer(InputEvent::Type type, float worldX, float worldY) const;

    double mStep;
    Vec2 mWindow;
    std::deque<InputEvent> mQueue;
    SilentAudio mAudio;
};

}  // namespace engine
