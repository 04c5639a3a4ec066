#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

// A picture of the whole window: 24-bit RGB rows, top row first.
struct ScreenPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// The capture state.
enum class EScreenShotState { None = 0, CreateTex = 1, ShowTex = 2, WriteToLocal = 3 };

// Captures the window at the end of a frame and hands the picture to its caller a frame later.
class ScreenShotTool : public MonoSingleton<ScreenShotTool> {
public:
    using Completed = std::function<void(std::shared_ptr<const ScreenPicture>)>;

    // Where a capture would be written: the data folder's "screenShot.png", set on first use.
    std::string TexPath;
    // The last capture (null when it could not be read).
    std::shared_ptr<const ScreenPicture> ScreenShotPic;
    // The progress of the running capture.
    EScreenShotState State = EScreenShotState::None;

    // Captures the window; screenshotCompleted is called exactly once, on a later frame, with the picture
    // (null when this back end cannot read the window).
    void TakeScreenShot(Completed screenshotCompleted);

    void OnDisable() override;

private:
    // The last drawn frame, or null when the back end cannot read it.
    static std::shared_ptr<const ScreenPicture> ReadScreen();
    engine::Coroutine Capture();
    std::vector<Completed> _screenshotCompleted;
    bool _initialized = false;
};
