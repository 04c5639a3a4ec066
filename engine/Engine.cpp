#include "engine/Engine.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/World.h"

namespace engine {
namespace {

// The live engines, oldest first; the one in charge, when it goes, hands over to the newest.
std::vector<Engine*>& LiveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}
Engine* gInCharge = nullptr;

}  // namespace

Engine::Engine(Backend& backend) : mBackend(backend), mWorld(std::make_unique<World>()) {
    mWorld->store = World::Current().store;
    LiveEngines().push_back(this);
    mWorld->audio = &backend.Audio();
    mWorld->backend = &backend;
    TakeCharge();
    SyncWindow();
    Application::isPlaying = true;
}

Engine::~Engine() {
    // The world's objects hear that they go while their own engine is in charge.
    TakeCharge();
    mWorld->Clear();
    mWorld->gameState.reset();
    std::erase(LiveEngines(), this);
    gInCharge = LiveEngines().empty() ? nullptr : LiveEngines().back();
    World::SetCurrent(gInCharge ? gInCharge->mWorld.get() : nullptr);
    Application::isPlaying = gInCharge != nullptr;
}

void Engine::TakeCharge() {
    gInCharge = this;
    World::SetCurrent(mWorld.get());
}

bool Engine::inCharge() const { return gInCharge == this; }

void Engine::SyncWindow() {
    // Only a change is passed on, so a size set by hand holds until the window really changes.
    const Vec2 window = mBackend.windowSize();
    if (window == mWindow) return;
    mWindow = window;
    mWorld->camera.Resize(window);
}

void Engine::HandleEvent(const InputEvent& event) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case Type::Pause:
            if (mPaused) return;
            mPaused = true;
            mBackend.Audio().PauseAll(true);
            mWorld->scene.BroadcastPause(true);
            break;
        case Type::Resume:
            if (!mPaused) return;
            mPaused = false;
            mBackend.Audio().PauseAll(false);
            mWorld->scene.BroadcastPause(false);
            break;
        case Type::Quit: mWorld->quitRequested = true; break;
        // The camera follows the back end's size; a resize only asks for the frames that redraw.
        case Type::Resize: RequestFrames(2); break;
        default: Input::Handle(event); break;
    }
}

void Engine::Frame() {
    TakeCharge();
    const double seconds = mBackend.FrameSeconds(upcoming());
    Time::Advance(seconds, std::exchange(mIdled, false) || mBackend.jumps());
    mWorld->scene.CountFrame();
    Input::BeginFrame();
    mEvents.clear();
    mBackend.PollEvents(mEvents);
    SyncWindow();
    for (const InputEvent& event : mEvents) HandleEvent(event);
    if (beforeFrame) beforeFrame();

    Resources::Pump();
    mWorld->scene.Update();
    mWorld->coroutines.Resume();
    mWorld->tweens.Step(Time::deltaTime(), Time::unscaledDeltaTime());
    mBackend.Present();
    mWorld->coroutines.ResumeEndOfFrame();
    mWorld->scene.DestroyPending();
}

void Engine::RequestFrames(int frames) { mWorld->scene.RequestFrames(frames); }

Upcoming Engine::upcoming() const {
    const World& world = *mWorld;
    Upcoming next;
    next.moving = world.scene.framesRequested() || world.input.pointerHeldNow();
    next.nextFrame = !world.loads.empty();
    world.coroutines.AddUpcoming(next);
    world.tweens.AddUpcoming(next, Time::time(), Time::unscaledTime());
    if (const auto wake = Time::wakeAt()) next.Due(*wake);
    if (const auto wake = Time::wakeAtRealTime()) next.DueReal(*wake);
    if (const auto wake = Time::wakeToShow()) next.DueShown(*wake);
    // The game's own timers; one due now (a callback every frame) wants the next frame.
    if (const auto timer = Time::NextWakeUp()) {
        if (*timer <= Time::time()) next.nextFrame = true;
        else next.Due(*timer);
    }
    return next;
}

bool Engine::Animating() const {
    const Upcoming next = upcoming();
    return next.nextFrame || next.moving;
}

std::uint64_t Engine::Run(std::uint64_t maxFrames) {
    std::uint64_t frames = 0;
    while (!mWorld->quitRequested && (maxFrames == 0 || frames < maxFrames)) {
        Frame();
        ++frames;
        if (mWorld->quitRequested) break;
        Pace();
    }
    Shutdown();
    return frames;
}

bool Engine::Step() {
    if (mWorld->quitRequested) return false;
    Frame();
    if (mWorld->quitRequested) return false;
    Pace();
    return true;
}

void Engine::Pace() {
    const Upcoming next = upcoming();
    const bool animating = next.nextFrame || next.moving;
    std::optional<double> wake;
    // A stopped game clock never reaches a game time.
    if (next.due && Time::timeScale() > 0) wake = std::max(0.0, (*next.due - Time::time()) / Time::timeScale());
    for (const auto& real : {next.dueReal, next.dueShown})
        if (real) wake = std::min(wake.value_or(*real), std::max(0.0, *real - Time::unscaledTime()));
    mBackend.Pace(animating, wake);
    mIdled = !animating;
}

void Engine::Shutdown() {
    if (mShutDown) return;
    mShutDown = true;
    TakeCharge();
    mWorld->scene.BroadcastQuit();
}

}  // namespace engine
