#pragma once
#include <memory>

#include "engine/GameObject.h"

namespace engine {

// A reference to a scene object, or to one of its components, that reads as empty
// once the object is destroyed.
template <typename T = GameObject>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) { Reset(target); }

    void Reset(T* target = nullptr) {
        mTarget = target;
        mObject = target ? ObjectOf(target)->weak() : std::weak_ptr<GameObject>();
    }
    T* get() const { return alive() ? mTarget : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return alive(); }
    bool operator==(const Handle& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    bool alive() const {
        if (!mTarget) return false;
        auto object = mObject.lock();
        return object && !object->destroyed();
    }
    static GameObject* ObjectOf(T* target) {
        if constexpr (std::is_same_v<T, GameObject>) return target;
        else return target->gameObject();
    }

    T* mTarget = nullptr;
    std::weak_ptr<GameObject> mObject;
};

}  // namespace engine
