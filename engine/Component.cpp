/*
 * Switches components on and off with paired enable and disable hooks, takes those without their
 * own Update out of the frame pass, and forwards coroutine calls to the runner of the object's
 * world.
 */
#include "engine/Component.h"

#include <utility>

#include "engine/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (mGameObject) mGameObject->StructureChanged();
    if (!mGameObject || !mGameObject->activeInHierarchy() || !mAwoken) return;
    if (enabled && !mEnableCalled) {
        // Set before the hook, so an OnEnable that calls SetEnabled(false) still gets its matching
        // OnDisable.
        mEnableCalled = true;
        OnEnable();
    } else if (!enabled && mEnableCalled) {
        mEnableCalled = false;
        OnDisable();
    }
}

void Component::Update() {
    // Leaves the frame pass, which drops it when it next gathers its components.
    if (std::exchange(mNoUpdate, true) || !mGameObject) return;
    mGameObject->StructureChanged();
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && mGameObject && !mGameObject->destroyed() && mGameObject->activeInHierarchy();
}

// Checks the object, not mEnabled, so a disabled component can still start sequences; on refusal
// the coroutine is destroyed unrun and the handle is empty.
CoroutineHandle Component::StartCoroutine(Coroutine coroutine) {
    if (!mGameObject || !mGameObject->activeInHierarchy() || mGameObject->destroyed()) return {};
    return mGameObject->world().coroutines.Start(this, std::move(coroutine));
}

void Component::StopCoroutine(CoroutineHandle handle) {
    if (mGameObject) mGameObject->world().coroutines.Stop(handle);
}

void Component::StopAllCoroutines() {
    if (mGameObject) mGameObject->world().coroutines.StopAll(this);
}

}  // namespace engine
