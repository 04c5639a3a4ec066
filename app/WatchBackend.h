#pragma once
#ifdef ORVANE_HAVE_SDL
#include "engine/headless/HeadlessBackend.h"
#include "engine/sdl/SdlBackend.h"

// The window a person watches the bot in: the SDL back end's clock, drawing, frame pace, sound and window
// events, with the bot's scripted pointer in place of the person's, so the bot plays through the same input
// path as headless while nobody else's clicks and keys get in its way. Closing the window quits.
class WatchBackend : public engine::HeadlessBackend {
public:
    explicit WatchBackend(engine::SdlBackend& window) : mWindow(window) {}

    void PollEvents(std::vector<engine::InputEvent>& out) override;
    // Real seconds, one frame of the display's pace at a time.
    double FrameSeconds(const engine::Upcoming& next) override;
    bool jumps() const override { return false; }
    void Present() override { mWindow.Present(); }
    void Pace(bool animating, std::optional<double> wakeAfterSeconds) override { mWindow.Pace(animating, wakeAfterSeconds); }
    void Wake() override { mWindow.Wake(); }
    engine::AudioBackend& Audio() override { return mWindow.Audio(); }
    engine::Vec2 windowSize() const override { return mWindow.windowSize(); }
    bool SaveScreenshot(const std::filesystem::path& file) override { return mWindow.SaveScreenshot(file); }

private:
    engine::SdlBackend& mWindow;
};
#endif
