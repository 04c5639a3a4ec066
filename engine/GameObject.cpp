/*
 * Keeps the object tree of a world and runs the life events of its components as objects are made,
 * switched, moved and destroyed. Parents own children through shared pointers, while the link
 * upward is a plain pointer. Changes to the tree are reported to the scene, and changes of
 * placement raise a global counter that outdates cached world poses. Destruction marks a tree and
 * sends its events at once, but leaves the removal to the scene.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/ComponentRegistry.h"
#include "engine/CoroutineRunner.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

// There is no world until Create sets one, which is why StructureChanged tests for it; most other
// methods that use the world don't.
GameObject::GameObject(std::string name) : mName(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = std::make_shared<GameObject>(std::move(name));
    GameObject* raw = object.get();
    if (parent) {
        // The world comes from the parent, not the engine in charge, so a tree never spans two
        // worlds. The layer is copied once and doesn't follow later changes of the parent's.
        raw->mWorld = parent->mWorld;
        raw->mParent = parent;
        raw->mLayer = parent->mLayer;
        parent->mChildren.push_back(std::move(object));
        raw->StructureChanged();
    } else {
        raw->mWorld = &World::Current();
        raw->mWorld->scene.AddRoot(std::move(object));
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return nullptr;
    if (nameOrPath.front() == '/') {
        nameOrPath.remove_prefix(1);
        // "/UIRoot/Top/Btn" splits into root "UIRoot" and path "Top/Btn". Several roots may share
        // a name, so a failed or inactive match moves on to the next.
        const auto slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        for (const auto& root : Scene::Current().roots()) {
            if (root->destroyed() || root->name() != rootName) continue;
            GameObject* found = slash == std::string_view::npos ? root.get() : root->FindChild(nameOrPath.substr(slash + 1));
            if (found && found->activeInHierarchy()) return found;
        }
        return nullptr;
    }
    GameObject* found = nullptr;
    Scene::Current().Visit([&](GameObject& object) {
        // The test of found keeps the first match even if the visit calls back again.
        if (!found && object.name() == nameOrPath) found = &object;
        return !found;
    });
    return found;
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->mDestroyed) return;
    object->DestroyTree();
    // Just the top of the tree is queued, by weak reference. Its memory lasts until the scene
    // clears the queue, at the end of a frame, so code still running in the object can finish.
    object->mWorld->scene.mPendingDestroy.push_back(object->weak());
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object) object->mKeptOnLoad = true;
}

void GameObject::StructureChanged() {
    if (mWorld) mWorld->scene.StructureChanged();
}

bool GameObject::activeInHierarchy() const {
    // Destruction isn't considered: a destroyed object can still read as active, so callers test
    // that flag themselves.
    for (const GameObject* object = this; object; object = object->mParent)
        if (!object->mActiveSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active || mDestroyed) return;
    const bool parentActive = !mParent || mParent->activeInHierarchy();
    mActiveSelf = active;
    StructureChanged();
    // Under an inactive parent just the flag changes; the events come when the parent wakes and
    // ActivateTree walks down to this object.
    if (!parentActive) return;
    if (active) ActivateTree();
    else DeactivateTree();
}

void GameObject::EndConstruction() {
    // Cleared first, or ActivateTree would take the tree as still being built and return.
    mConstructing = false;
    StructureChanged();
    if (!mDestroyed && activeInHierarchy()) ActivateTree();
}

bool GameObject::underConstruction() const {
    for (const GameObject* object = this; object; object = object->mParent)
        if (object->mConstructing) return true;
    return false;
}

void GameObject::ActivateTree() {
    if (underConstruction()) return;
    // Awake and OnEnable for every component that is now live, parents before children.
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& component = *mComponents[i];
        if (!mActiveSelf || mDestroyed) return;
        if (!component.mAwoken) {
            component.mAwoken = true;
            component.Awake();
        }
        if (component.mEnabled && !component.mEnableCalled && mActiveSelf) {
            component.mEnableCalled = true;
            component.OnEnable();
        }
    }
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        // The shared copy keeps the child alive if its handlers take it out of this list.
        auto child = mChildren[i];
        if (child->mActiveSelf) child->ActivateTree();
    }
}

void GameObject::DeactivateTree() {
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& component = *mComponents[i];
        mWorld->coroutines.StopAll(&component);
        // OnDisable is paired with an earlier OnEnable; a component that never had one hears
        // nothing.
        if (component.mEnableCalled) {
            component.mEnableCalled = false;
            component.OnDisable();
        }
    }
    for (std::size_t i = 0; i < mChildren.size(); ++i) {
        auto child = mChildren[i];
        // A child switched off by itself needs no events here.
        if (child->mActiveSelf) child->DeactivateTree();
    }
}

void GameObject::DestroyTree() {
    if (mDestroyed) return;
    // Read before any handler runs, since handlers may change it. The destroyed mark also goes
    // first, so a Destroy call from a handler returns at once.
    const bool live = activeInHierarchy();
    mDestroyed = true;
    StructureChanged();
    for (std::size_t i = 0; i < mComponents.size(); ++i) {
        Component& component = *mComponents[i];
        mWorld->coroutines.StopAll(&component);
        if (live && component.mEnableCalled) {
            component.mEnableCalled = false;
            component.OnDisable();
        }
        // A component that never woke gets no OnDestroy.
        if (component.mAwoken) component.OnDestroy();
    }
    for (std::size_t i = 0; i < mChildren.size(); ++i) mChildren[i]->DestroyTree();
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // An object stays in its own world.
    if (parent == mParent || parent == this || (parent && parent->mWorld != mWorld)) return;
    for (GameObject* p = parent; p; p = p->mParent)
        if (p == this) return;  // would make a cycle
    // World values depend on the old parents, so they are taken before the object is detached.
    const bool wasActive = activeInHierarchy();
    const Vec3 worldPosition = position();
    const float worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    // This pointer keeps the object alive while it is in neither list.
    std::shared_ptr<GameObject> self = mWorld->scene.Detach(this);
    mParent = parent;
    ++sPlacements;
    if (parent) parent->mChildren.push_back(std::move(self));
    else mWorld->scene.mRoots.push_back(std::move(self));
    StructureChanged();

    if (keepWorld) {
        SetPosition(worldPosition);
        // World values are turned back into local ones: rotation 90 under a parent at 30 becomes
        // 60, and scale 2 under 4 becomes 0.5. Where the parent's scale is 0, the world scale is
        // used as it is.
        SetLocalRotation(worldRotation - (parent ? parent->rotation() : 0.0f));
        const Vec3 parentScale = parent ? parent->lossyScale() : Vec3::One();
        auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        SetLocalScale(Vec3{divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                           divide(worldScale.z, parentScale.z)});
    }
    const bool isActive = activeInHierarchy();
    if (isActive && !wasActive) ActivateTree();
    else if (!isActive && wasActive) DeactivateTree();
}

GameObject* GameObject::GetChild(int index) const {
    return index >= 0 && index < childCount() ? mChildren[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
    const auto& siblings = mParent ? mParent->mChildren : mWorld->scene.roots();
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = mParent ? mParent->mChildren : mWorld->scene.mRoots;
    const int current = GetSiblingIndex();
    if (current < 0) return;
    // The index counts places after removal: in A, B, C, moving A to 1 gives B, A, C. Values out
    // of range go to the nearest end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    auto self = siblings[current];
    siblings.erase(siblings.begin() + current);
    siblings.insert(siblings.begin() + index, std::move(self));
    StructureChanged();
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Takes one name per step and never backtracks: if two siblings share a name, just the first live
// one is searched. An empty path gives the object itself.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& child : current->mChildren)
            if (!child->mDestroyed && child->mName == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(current);
}

std::string GameObject::Path() const {
    return (mParent ? mParent->Path() : std::string()) + "/" + mName;
}

GameObject::Pose GameObject::WorldPose() const {
    if (!mParent) return {mLocalPosition, mLocalRotation, mLocalScale};
    // The counter is shared, so one move anywhere outdates every cached pose. It starts at 1 and a
    // new object's mark at 0, so an unset pose is never taken as found.
    if (mPoseFound == sPlacements) return mPose;
    const Pose parent = mParent->WorldPose();
    mPose = {parent.Apply(mLocalPosition), mLocalRotation + parent.rotation,
             {mLocalScale.x * parent.scale.x, mLocalScale.y * parent.scale.y, mLocalScale.z * parent.scale.z}};
    mPoseFound = sPlacements;
    return mPose;
}

// Scales, then turns, then shifts: local (10, 0) with scale 2, rotation 90 and position (5, 5)
// becomes (20, 0), then (0, 20), then (5, 25).
Vec3 GameObject::Pose::Apply(Vec3 local) const {
    const float radians = rotation * kDegToRad;
    const float sx = local.x * scale.x, sy = local.y * scale.y;
    const float c = std::cos(radians), s = std::sin(radians);
    return {position.x + sx * c - sy * s, position.y + sx * s + sy * c, position.z + local.z * scale.z};
}

Vec3 GameObject::TransformPoint(Vec3 local) const { return WorldPose().Apply(local); }

// Undoes Apply in reverse order: (5, 25) in that example leads back to (10, 0). An axis with scale
// 0 can't be undone and gives 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    const Pose pose = WorldPose();
    const float radians = -pose.rotation * kDegToRad;
    const Vec3 scale = pose.scale;
    const Vec3 d = world - pose.position;
    const float c = std::cos(radians), s = std::sin(radians);
    const float rx = d.x * c - d.y * s, ry = d.x * s + d.y * c;
    auto divide = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {divide(rx, scale.x), divide(ry, scale.y), divide(d.z, scale.z)};
}

bool GameObject::RectContains(Vec2 world, Vec2 size, Vec2 offset) const {
    // One side of zero or less is enough to fall back to the object's own size. The test is in
    // local units, edges included: a width of 100 covers -50 to 50 around the offset.
    if (size.x <= 0 || size.y <= 0) size = mSize;
    const Vec3 local = InverseTransformPoint({world.x, world.y, 0});
    return std::abs(local.x - offset.x) <= size.x * 0.5f && std::abs(local.y - offset.y) <= size.y * 0.5f;
}

Vec3 GameObject::position() const { return mParent ? mParent->WorldPose().Apply(mLocalPosition) : mLocalPosition; }

void GameObject::SetPosition(Vec3 world) {
    SetLocalPosition(mParent ? mParent->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const { return WorldPose().rotation; }

Vec3 GameObject::lossyScale() const { return WorldPose().scale; }

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    component->mGameObject = this;
    Component* raw = component.get();
    mComponents.push_back(std::move(component));
    StructureChanged();
    // Follows the rules of ActivateTree for one component. On an inactive object or a tree being
    // built, the component waits for that method to wake it.
    if (!underConstruction() && activeInHierarchy() && !mDestroyed) {
        raw->mAwoken = true;
        raw->Awake();
        if (raw->mEnabled && !raw->mEnableCalled && activeInHierarchy()) {
            raw->mEnableCalled = true;
            raw->OnEnable();
        }
    }
    return raw;
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    auto component = ComponentRegistry::Create(typeName);
    return component ? Attach(std::move(component)) : nullptr;
}

bool GameObject::SendMessage(const std::string& method, const std::string& argument) {
    bool handled = false;
    for (std::size_t i = 0; i < mComponents.size(); ++i)
        handled = mComponents[i]->OnMessage(method, argument) || handled;
    return handled;
}

}  // namespace engine
