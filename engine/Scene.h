#pragma once
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "nlohmann/json_fwd.hpp"

namespace engine {

class World;

// The loaded scene of a world: its root objects, the per-frame component pass and deferred removals.
class Scene {
public:
    explicit Scene(World& world) : mWorld(world) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the engine in charge.
    static Scene& Current();

    const std::vector<std::shared_ptr<GameObject>>& roots() const { return mRoots; }

    // Calls Start (once) and Update on every active, enabled component, in hierarchy order.
    void Update();
    // Frees the objects destroyed during the frame.
    void DestroyPending();
    // Destroys every object at once, with the world's sequences and tweens (engine shutdown, tests).
    void Clear();

    // Loads another scene: every root tree that holds no object kept for scene loads is destroyed
    // (handles read it as gone at once, as after Destroy), then `build` makes the new scene's objects.
    void Load(const std::function<void()>& build);
    // The same with the new scene as data, {"objects": [template, ...]}; returns the new root
    // objects (a template that fails is logged and left out).
    std::vector<GameObject*> Load(const nlohmann::json& scene);

    // Sends pause or quit to every component of the active objects.
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // Visits objects depth-first in hierarchy order; return false from the visitor to skip children.
    void Visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive = false) const;

    template <typename T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        Visit([&](GameObject& object) {
            if (!found) found = object.GetComponent<T>();
            return !found;
        }, includeInactive);
        return found;
    }

    template <typename T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> all;
        Visit([&](GameObject& object) {
            for (const auto& component : object.components())
                if (auto* typed = dynamic_cast<T*>(component.get())) all.push_back(typed);
            return true;
        }, includeInactive);
        return all;
    }

    std::size_t objectCount() const;

    // A count that moves whenever the scene's objects, their order or activity, or their components
    // and enabled flags change: passes over the whole scene keep what they found while it stands.
    std::uint64_t structure() const { return mStructure; }
    void StructureChanged() { ++mStructure; }

    // Keeps the given number of further frames coming even when nothing the frame loop can see
    // moves (a coasting scroll view, a resized window).
    void RequestFrames(int frames) { mRequestedFrames = std::max(mRequestedFrames, frames); }
    bool framesRequested() const { return mRequestedFrames > 0; }
    // Counts one frame off the request; called at the start of every frame by the frame loop.
    void CountFrame() { mRequestedFrames = std::max(0, mRequestedFrames - 1); }


private:
    friend class GameObject;
    void AddRoot(std::shared_ptr<GameObject> object);
    std::shared_ptr<GameObject> Detach(GameObject* object);
    void GatherFrameList(GameObject& object);

    World& mWorld;
    std::vector<std::shared_ptr<GameObject>> mRoots;
    std::vector<std::weak_ptr<GameObject>> mPendingDestroy;
    struct Pending {
        Component* component;
        std::weak_ptr<GameObject> object;
    };
    // The components the frame pass calls, kept while the structure count stands.
    std::vector<Pending> mFrameList;
    std::uint64_t mFrameListStructure = 0;
    std::uint64_t mStructure = 1;
    int mRequestedFrames = 0;
};

}  // namespace engine
