#pragma once
#include <memory>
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
class KeyValueStore;

// What a layer above the engine keeps for one world (the game's own per-run state). The world holds it
// and drops it after its objects, while its engine is still in charge.
class WorldState {
public:
    virtual ~WorldState() = default;
};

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
    // The store the world saves to. A new engine's world shares the store of the world in charge when it
    // is made, so a store opened before the engine is the engine's; a world given a store of its own
    // saves apart (two games side by side).
    std::shared_ptr<KeyValueStore> store;
    // The game's per-run state (managers, events, flags), made on its first use.
    std::unique_ptr<WorldState> gameState;

private:
    friend class Engine;
    static void SetCurrent(World* world);
    SilentAudio mSilence;
};

}  // namespace engine
