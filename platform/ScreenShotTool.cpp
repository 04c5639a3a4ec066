#include "platform/ScreenShotTool.h"

#include "engine/Application.h"

void ScreenShotTool::TakeScreenShot(Completed screenshotCompleted) {
    if (!_initialized) {
        TexPath = (engine::Application::persistentDataPath() / "screenShot.png").string();
        _initialized = true;
    }
    _screenshotCompleted.push_back(std::move(screenshotCompleted));
    // One capture at a time: a request during a capture joins it.
    if (State == EScreenShotState::None) StartCoroutine(Capture());
}

engine::Coroutine ScreenShotTool::Capture() {
    State = EScreenShotState::CreateTex;
    co_await engine::WaitForEndOfFrame();
    ScreenShotPic = nullptr;
    State = EScreenShotState::ShowTex;
    co_await engine::NextFrame();
    State = EScreenShotState::None;
    for (const Completed& completed : std::exchange(_screenshotCompleted, {}))
        if (completed) completed(ScreenShotPic);
}
