#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Template;
class World;

// A scene object: name, active flag, layer, parent and ordered children, a 2-D transform
// with a UI rectangle, and its components. Owned by its parent (or the scene for roots);
// code that keeps a reference across frames holds a Handle, which tells a destroyed object.
class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    explicit GameObject(std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // Makes a new active object under the parent, or a root of the scene of the engine in charge.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Finds an active object by name anywhere, or by absolute path ("/UIRoot/Top"), in the scene
    // of the engine in charge.
    static GameObject* Find(std::string_view nameOrPath);
    // Destroys the object and its children; handles read it as gone at once.
    static void Destroy(GameObject* object);
    // Keeps the object, with the whole tree it stands in, when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    const std::string& name() const { return mName; }
    void SetName(std::string name) { mName = std::move(name); }
    const std::string& layer() const { return mLayer; }
    void SetLayer(std::string layer) { mLayer = std::move(layer); }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);
    bool destroyed() const { return mDestroyed; }
    // The world the object lives in (its scene, sequences and tweens).
    World& world() const { return *mWorld; }

    // While a template builds this tree, the components in it wait to wake until the whole tree
    // exists; objects made meanwhile elsewhere wake as usual.
    void BeginConstruction() { mConstructing = true; }
    // Ends the building of this tree and wakes it, unless a tree above it is still being built.
    void EndConstruction();
    // Whether this object or one above it is being built.
    bool underConstruction() const;
    // Whether this object was marked to survive scene loads.
    bool keptOnLoad() const { return mKeptOnLoad; }

    // Hierarchy.
    GameObject* parent() const { return mParent; }
    // Re-parents; keepWorld keeps the world position (the default re-parenting of the engine).
    void SetParent(GameObject* parent, bool keepWorld = true);
    int childCount() const { return static_cast<int>(mChildren.size()); }
    GameObject* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Finds a descendant by relative path ("Img_Bg/Txt_Num"), active or not.
    GameObject* FindChild(std::string_view path) const;
    // Absolute path of the object, "/Root/Child".
    std::string Path() const;

    // Transform: local values are relative to the parent; world values are derived.
    Vec3 localPosition() const { return mLocalPosition; }
    void SetLocalPosition(Vec3 position) {
        mLocalPosition = position;
        ++sPlacements;
    }
    float localRotation() const { return mLocalRotation; }  // degrees about z
    void SetLocalRotation(float degrees) {
        mLocalRotation = degrees;
        ++sPlacements;
    }
    Vec3 localScale() const { return mLocalScale; }
    void SetLocalScale(Vec3 scale) {
        mLocalScale = scale;
        ++sPlacements;
    }
    void SetLocalScale(float scale) { SetLocalScale(Vec3{scale, scale, scale}); }
    Vec3 position() const;
    void SetPosition(Vec3 world);
    float rotation() const;
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // Whether a world point lies in the UI rectangle (turned and scaled with the object), or in a
    // rectangle of another size (when given) whose centre is offset from the object's.
    bool RectContains(Vec2 world, Vec2 size = {}, Vec2 offset = {}) const;

    // UI rectangle size (centred on the position).
    Vec2 size() const { return mSize; }
    void SetSize(Vec2 size) { mSize = size; }

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    T* GetComponentInParent() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    Component* AddComponentByName(const std::string& typeName);
    const std::vector<std::unique_ptr<Component>>& components() const { return mComponents; }

    // Calls OnMessage(method, argument) on every component; true when one handled it.
    bool SendMessage(const std::string& method, const std::string& argument = "");

    std::weak_ptr<GameObject> weak() { return weak_from_this(); }

private:
    friend class Scene;
    friend class Component;
    Component* Attach(std::unique_ptr<Component> component);
    void ActivateTree();
    void DeactivateTree();
    void DestroyTree();
    // Tells the scene that what its passes walk has changed.
    void StructureChanged();
    // The world place, turn and scale, found in one walk up the parents.
    struct Pose {
        Vec3 position;
        float rotation;
        Vec3 scale;
        Vec3 Apply(Vec3 local) const;
    };
    Pose WorldPose() const;
    // Moves whenever any object's local place, turn, scale or parent changes: a world pose found since
    // still holds, so the many point tests of a hit walk up the parents once.
    static inline std::uint64_t sPlacements = 1;
    mutable Pose mPose{};
    mutable std::uint64_t mPoseFound = 0;

    std::string mName;
    std::string mLayer = "Default";
    bool mActiveSelf = true;
    bool mDestroyed = false;
    bool mConstructing = false;
    bool mKeptOnLoad = false;
    World* mWorld = nullptr;
    GameObject* mParent = nullptr;
    std::vector<std::shared_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    Vec3 mLocalPosition;
    float mLocalRotation = 0;
    Vec3 mLocalScale = Vec3::One();
    Vec2 mSize{100, 100};
};

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
    return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <typename T>
T* GameObject::GetComponent() const {
    for (const auto& component : mComponents)
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->mParent)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const auto& child : mChildren)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <typename T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& component : mComponents)
        if (auto* typed = dynamic_cast<T*>(component.get())) out.push_back(typed);
    for (const auto& child : mChildren) child->GetComponentsInChildren(out, includeInactive);
}

}  // namespace engine
