#include "engine/Scene.h"

#include "engine/Instantiate.h"
#include "engine/World.h"
#include "nlohmann/json.hpp"

namespace engine {

Scene& Scene::Current() { return World::Current().scene; }

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
    mRoots.push_back(std::move(object));
    StructureChanged();
}

std::shared_ptr<GameObject> Scene::Detach(GameObject* object) {
    auto& siblings = object->mParent ? object->mParent->mChildren : mRoots;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
        if (it->get() == object) {
            auto held = *it;
            siblings.erase(it);
            StructureChanged();
            return held;
        }
    return nullptr;
}

void Scene::Visit(const std::function<bool(GameObject&)>& visitor, bool includeInactive) const {
    std::function<void(GameObject&)> walk = [&](GameObject& object) {
        if (object.destroyed() || (!includeInactive && !object.activeSelf())) return;
        if (!visitor(object)) return;
        for (std::size_t i = 0; i < object.mChildren.size(); ++i) walk(*object.mChildren[i]);
    };
    for (std::size_t i = 0; i < mRoots.size(); ++i) walk(*mRoots[i]);
}

void Scene::Update() {
    if (mFrameListStructure != mStructure) {
        mFrameListStructure = mStructure;
        mFrameList.clear();
        for (const auto& root : mRoots) GatherFrameList(*root);
    }
    // While nothing has changed since the list was gathered, every entry is as it was found there: alive,
    // active and switched on. Once a Start or an Update changes something, each one is looked at again.
    const auto live = [this](const Pending& entry) {
        if (mStructure == mFrameListStructure) return true;
        const auto object = entry.object.lock();
        return object && entry.component->isActiveAndEnabled();
    };
    // Start runs for every new component before any Update of the frame.
    for (auto& entry : mFrameList) {
        if (entry.component->mStarted || !live(entry)) continue;
        entry.component->mStarted = true;
        entry.component->Start();
    }
    for (auto& entry : mFrameList)
        if (live(entry) && entry.component->mStarted) entry.component->Update();
}

void Scene::GatherFrameList(GameObject& object) {
    if (object.destroyed() || !object.activeSelf()) return;
    for (const auto& component : object.components())
        if (component->mEnabled && component->mAwoken && !(component->mStarted && component->mNoUpdate))
            mFrameList.push_back({component.get(), object.weak()});
    for (const auto& child : object.mChildren) GatherFrameList(*child);
}

void Scene::DestroyPending() {
    auto pending = std::move(mPendingDestroy);
    mPendingDestroy.clear();
    for (auto& weak : pending)
        if (auto object = weak.lock()) Detach(object.get());
}

void Scene::Clear() {
    // Every object hears that it goes (objects made meanwhile too) while all of them still exist,
    // then their sequences and tweens end, and only then are the objects freed.
    for (std::size_t i = 0; i < mRoots.size(); ++i) {
        const auto root = mRoots[i];
        root->DestroyTree();
    }
    mWorld.coroutines.Clear();
    mWorld.tweens.Clear();
    mRoots.clear();
    mPendingDestroy.clear();
    mFrameList.clear();
    StructureChanged();
}

namespace {

// Whether a tree holds an object kept for scene loads.
bool Kept(const GameObject& object) {
    if (object.keptOnLoad()) return true;
    for (int i = 0; i < object.childCount(); ++i)
        if (Kept(*object.GetChild(i))) return true;
    return false;
}

}  // namespace

void Scene::Load(const std::function<void()>& build) {
    std::vector<GameObject*> leaving;
    for (const auto& root : mRoots)
        if (!root->destroyed() && !Kept(*root)) leaving.push_back(root.get());
    for (GameObject* root : leaving) GameObject::Destroy(root);
    if (build) build();
}

std::vector<GameObject*> Scene::Load(const nlohmann::json& scene) {
    std::vector<GameObject*> made;
    Load([&] {
        for (const auto& data : scene.value("objects", nlohmann::json::array()))
            if (GameObject* object = Instantiate(data)) made.push_back(object);
    });
    return made;
}

void Scene::BroadcastPause(bool paused) {
    auto components = FindObjectsOfType<Component>();
    for (Component* component : components) component->OnApplicationPause(paused);
}

void Scene::BroadcastQuit() {
    auto components = FindObjectsOfType<Component>();
    for (Component* component : components) component->OnApplicationQuit();
}

std::size_t Scene::objectCount() const {
    std::size_t count = 0;
    Visit([&](GameObject&) { ++count; return true; }, true);
    return count;
}

}  // namespace engine
