#pragma once
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Camera.h"
#include "engine/CoroutineRunner.h"
#include "engine/EventSystem.h"
#include "engine/HitOrder.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenList.h"

namespace engine {

class Backend;

// Everything one running game holds: its scene, sequences, tweens, clocks, input, pointer
// dispatch, camera, sound and pending loads. An Engine owns one, so a new Engine is a clean
// world; the engine's static calls (Scene::Current(), Time::deltaTime(), Tween::Move, ...)
// reach the world of the engine in charge.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the engine in charge, or the one in use while no engine exists.
    static World& Current();

    // Empties the world: the objects hear OnDisable and OnDestroy, then their sequences, tweens
    // and pending loads go, and then the objects themselves.
    void Clear();

    Time time;
    Input input;
    Camera camera;
    EventSystem eventSystem;
    // The scene's objects as pointer hits and point tests go through them.
    HitOrder hitOrder;
    Scene scene;
    CoroutineRunner coroutines;
    TweenList tweens;
    std::vector<Resources::AsyncLoad> loads;
    // What the audio players play through: the back end's sound, or silence.
    AudioBackend* audio = &mSilence;
    // The platform the world runs on (frame read-back, clipboard); null while no engine runs it.
    Backend* backend = nullptr;
    float masterVolume = 1;
    bool quitRequested = false;

private:
    friend class Engine;
    static void SetCurrent(World* world);
    SilentAudio mSilence;
};

}  // namespace engine
