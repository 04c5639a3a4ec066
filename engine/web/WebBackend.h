#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Backend.h"
#include "engine/web/PageEvents.h"
#include "engine/web/WebAudio.h"

namespace engine {

class GlDrawer;

// The browser platform: the page's canvas filling the window, drawn with WebGL at the device's pixel
// ratio with the reference canvas letterboxed in it; pointer events as presses, drags and releases;
// sound through WebAudio. The page owns the loop: on each animation frame it asks FrameWanted, and runs
// a frame when it says so; Pace only notes what the next frame waits for.
class WebBackend : public Backend {
public:
    // canvasSelector: the page's canvas, as a CSS selector.
    explicit WebBackend(const std::string& canvasSelector = "#canvas");
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // False when the page has no WebGL; error() says why.
    bool ok() const { return mContext > 0; }
    const std::string& error() const { return mError; }

    // Whether a frame should run at this animation frame (nowSeconds on the page's clock): input came,
    // something moves, or what the world waits for is due.
    bool FrameWanted(double nowSeconds) const;
    // How long the page may stop asking for animation frames after the one at nowSeconds: nothing came,
    // nothing moves, and what the world waits for is some frames off. Negative when nothing is awaited;
    // none when the next animation frame may want a frame.
    std::optional<double> IdleSeconds(double nowSeconds) const;
    // Called when the world is woken from outside a frame (the page's loop may be asleep).
    void OnWake(std::function<void()> woken) { mWoken = std::move(woken); }

    void PollEvents(std::vector<InputEvent>& out) override;
    double FrameSeconds(const Upcoming&) override;
    void Present() override;
    void Pace(bool animating, std::optional<double> wakeAfterSeconds) override;
    // Wants a frame at the next animation frame (something changed outside a frame, in a page callback).
    void Wake() override {
        mAnimating = true;
        if (mWoken) mWoken();
    }
    AudioBackend& Audio() override { return mAudio; }
    Vec2 windowSize() const override;
    bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) override;
    bool SetClipboardText(const std::string& text) override;

    // Frames drawn (a frame that would look like the last one draws nothing).
    std::uint64_t drawnFrames() const { return mDrawnFrames; }

private:
    void OutputSize(int& width, int& height) const;

    std::string mSelector;
    std::string mError;
    int mContext = 0;
    std::unique_ptr<GlDrawer> mDrawer;
    PageEvents mEvents;
    WebAudio mAudio;
    double mLastFrame = -1;
    bool mAnimating = true;
    std::optional<double> mWakeAt;
    std::uint64_t mDrawnFrames = 0;
    std::function<void()> mWoken;
};

}  // namespace engine
