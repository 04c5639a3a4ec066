#pragma once
#include <string>

#include "engine/Coroutine.h"
#include "nlohmann/json_fwd.hpp"

namespace engine {

class GameObject;

// Base of every behaviour attached to a scene object. The engine calls the lifecycle hooks:
// Awake once when the object is first active, OnEnable/OnDisable as it turns on and off,
// Start before its first Update, Update every frame, OnDestroy when the object goes.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return mGameObject; }

    // Whether the component itself is switched on; it runs only when its object is active too.
    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Starts a timed sequence owned by this component; it stops when the object is
    // deactivated or destroyed. Runs at once up to its first wait.
    CoroutineHandle StartCoroutine(Coroutine coroutine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    // Called with the template's fields when the component is made from data.
    virtual void Deserialize(const nlohmann::json& data) {}

    // A named message sent to the object ("SendMessage"); returns true when handled.
    virtual bool OnMessage(const std::string& method, const std::string& argument) { return false; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // Called every frame; a component that does not override it is no longer called.
    virtual void Update();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    // The engine's own kinds of component, which its passes over the whole scene (drawing, pointer
    // hits) find by these bits rather than by a cast per component.
    enum Kind : unsigned {
        kCanvas = 1, kCanvasGroup = 2, kScrollRect = 4, kGraphic = 8, kImage = 16, kText = 32, kCollider = 64, kMeshEffect = 128
    };
    // Whether the component is of that engine kind.
    bool Is(Kind kind) const { return (mKinds & kind) != 0; }

protected:
    Component() = default;
    explicit Component(unsigned kinds) : mKinds(kinds) {}

private:
    friend class GameObject;
    friend class Scene;
    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwoken = false;
    bool mStarted = false;
    bool mEnableCalled = false;
    bool mNoUpdate = false;
    unsigned mKinds = 0;
};

}  // namespace engine
