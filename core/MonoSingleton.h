#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "core/GameContext.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Scene.h"

// The type's full name as the object made for it is called.
template <typename T>
std::string TypeNameOf() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : typeid(T).name();
}

// The component singleton: the instance is the first such component found in the scene, or a
// new one made on an object of its own under "Main". The first instance to wake keeps the place, which
// each game (the game context of the world in charge) keeps apart.
template <typename T>
class MonoSingleton : public engine::Component {
public:
    static T* Instance() {
        if (T* live = m_Instance().get()) return live;
        m_Instance().Reset();
        if (T* found = engine::Scene::Current().FindObjectOfType<T>()) {
            m_Instance().Reset(found);
            found->Init();
            return found;
        }
        engine::GameObject* main = engine::GameObject::Find("Main");
        if (!main) return nullptr;
        engine::GameObject* holder = engine::GameObject::Create(TypeNameOf<T>(), main);
        T* made = holder->AddComponent<T>();
        // Waking the new component may already have claimed the place (and called Init).
        if (!m_Instance()) {
            m_Instance().Reset(made);
            made->Init();
        }
        return m_Instance().get();
    }
    static bool HasInstance() { return static_cast<bool>(m_Instance()); }

    // Called once when this component becomes the instance.
    virtual void Init() {}

    void Awake() override {
        if (m_Instance()) return;
        m_Instance().Reset(static_cast<T*>(this));
        Init();
    }
    void OnApplicationQuit() override { m_Instance().Reset(); }

protected:
    static engine::Handle<T>& m_Instance() { return GameContext::Current().Part<engine::Handle<T>>(); }
};
