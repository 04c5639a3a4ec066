#include "engine/Component.h"

#include "engine/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    if (!mGameObject || !mGameObject->activeInHierarchy() || !mAwoken) return;
    if (enabled && !mEnableCalled) {
        mEnableCalled = true;
        OnEnable();
    } else if (!enabled && mEnableCalled) {
        mEnableCalled = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && mGameObject && !mGameObject->destroyed() && mGameObject->activeInHierarchy();
}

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
