#include "engine/Engine.h"

#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/AudioSource.h"
#include "engine/Camera.h"
#include "engine/CoroutineRunner.h"
#include "engine/EventSystem.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine(Backend& backend) : mBackend(backend) {
    gCurrent = this;
    AudioSource::SetBackend(&backend.Audio());
    Application::isPlaying = true;
    Application::ResetQuit();
}

Engine::~Engine() {
    if (gCurrent == this) gCurrent = nullptr;
    AudioSource::SetBackend(nullptr);
    Application::isPlaying = false;
}

Engine* Engine::Current() { return gCurrent; }

void Engine::HandleEvent(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::Pause:
            if (mPaused) return;
            mPaused = true;
            mBackend.Audio().PauseAll(true);
            Scene::Current().BroadcastPause(true);
            break;
        case Type::Resume:
            if (!mPaused) return;
            mPaused = false;
            mBackend.Audio().PauseAll(false);
            Scene::Current().BroadcastPause(false);
            break;
        case Type::Quit: Application::Quit(); break;
        case Type::Resize:
            Camera::SetWindowSize(static_cast<int>(event.position.x), static_cast<int>(event.position.y));
            RequestFrames(2);
            break;
        default: Input::Handle(event); break;
    }
}

void Engine::Frame() {
    Time::Advance(mBackend.FrameSeconds(), std::exchange(mIdled, false));
    Scene::Current().CountFrame();
    Input::BeginFrame();
    mEvents.clear();
    mBackend.PollEvents(mEvents);
    for (const InputEvent& event : mEvents) HandleEvent(event);
    if (beforeFrame) beforeFrame();

    Resources::Pump();
    Scene& scene = Scene::Current();
    scene.Update();
    CoroutineRunner::Instance().Resume();
    Tween::StepAll(Time::deltaTime(), Time::unscaledDeltaTime());
    mBackend.Present();
    CoroutineRunner::Instance().ResumeEndOfFrame();
    scene.DestroyPending();
}

void Engine::RequestFrames(int frames) { Scene::Current().RequestFrames(frames); }

bool Engine::Animating() const {
    return Scene::Current().framesRequested() || Tween::ActiveCount() > 0 || CoroutineRunner::Instance().busy() ||
           Input::pointerHeld() || Animator::PlayingCount() > 0 || Resources::PendingAsync() > 0;
}

std::uint64_t Engine::Run(std::uint64_t maxFrames) {
    std::uint64_t frames = 0;
    while (!Application::quitRequested() && (maxFrames == 0 || frames < maxFrames)) {
        Frame();
        ++frames;
        if (Application::quitRequested()) break;
        Pace();
    }
    Shutdown();
    return frames;
}

void Engine::Pace() {
    const bool animating = Animating();
    double timeout = kIdleTimeout;
    if (const auto wakeUp = Time::SecondsToWakeUp()) timeout = std::min(timeout, *wakeUp);
    mBackend.Pace(animating, timeout);
    mIdled = !animating;
}

void Engine::Shutdown() {
    if (mShutDown) return;
    mShutDown = true;
    Scene::Current().BroadcastQuit();
}

}  // namespace engine
