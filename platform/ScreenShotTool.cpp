/*
 * Queues callers for a window capture and answers them all with one shared picture. TakeScreenShot
 * starts Capture only when none is running; Capture waits for the end of the frame, reads the
 * backend's pixels through ReadScreen and answers one frame later.
 */
#include "platform/ScreenShotTool.h"

#include "engine/Application.h"
#include "engine/Backend.h"
#include "engine/World.h"

void ScreenShotTool::TakeScreenShot(Completed screenshotCompleted) {
    if (!_initialized) {
        TexPath = (engine::Application::persistentDataPath() / "screenShot.png").string();
        _initialized = true;
    }
    _screenshotCompleted.push_back(std::move(screenshotCompleted));
    // One capture at a time: a request during a capture joins it.
    if (State == EScreenShotState::None) StartCoroutine(Capture());
}

std::shared_ptr<const ScreenPicture> ScreenShotTool::ReadScreen() {
    engine::Backend* running = engine::World::Current().backend;
    auto picture = std::make_shared<ScreenPicture>();
    if (!running || !running->ReadFrame(picture->width, picture->height, picture->rgb)) return nullptr;
    return picture;
}

engine::Coroutine ScreenShotTool::Capture() {
    State = EScreenShotState::CreateTex;
    co_await engine::WaitForEndOfFrame();
    ScreenShotPic = ReadScreen();
    State = EScreenShotState::ShowTex;
    co_await engine::NextFrame();
    State = EScreenShotState::None;
    // State is already None and the list is taken away first, so a callback may ask for another
    // screenshot: it starts a new capture and does not disturb this loop.
    for (const Completed& completed : std::exchange(_screenshotCompleted, {}))
        if (completed) completed(ScreenShotPic);
}

void ScreenShotTool::OnDisable() {
    // A capture cut short still answers every caller, with no picture.
    if (State == EScreenShotState::None) return;
    State = EScreenShotState::None;
    for (const Completed& completed : std::exchange(_screenshotCompleted, {}))
        if (completed) completed(nullptr);
}
