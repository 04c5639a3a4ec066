/*
 * Lists the objects a pointer may hit, back to front, and answers whether blocking groups or
 * clipping scroll views keep a hit from one. Objects returns the kept list while Fresh finds the
 * same scene, structure and canvas settings; otherwise Build walks the tree again and sorts the
 * result. TakesRays and Shows keep no state and climb the parents at each call.
 */
#include "engine/HitOrder.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"

namespace engine {

const std::vector<GameObject*>& HitOrder::Objects(const Scene& scene) {
    if (!Fresh(scene)) Build(scene);
    return mObjects;
}

bool HitOrder::Fresh(const Scene& scene) const {
    // Compared before the kept canvas pointers are followed, since those belong to the structure
    // they were collected from.
    if (mScene != &scene || mStructure != scene.structure()) return false;
    return std::all_of(mSortings.begin(), mSortings.end(), [](const Sorting& sorting) {
        return sorting.canvas->sortingOrder == sorting.order && sorting.canvas->overrideSorting == sorting.overrides;
    });
}

void HitOrder::Build(const Scene& scene) {
    mScene = &scene;
    mStructure = scene.structure();
    mSortings.clear();
    mOrdered.clear();
    for (const auto& root : scene.roots()) Walk(*root, 0);
    const auto byOrder = [](const auto& a, const auto& b) { return a.first < b.first; };
    // Equal orders must keep the walk's sequence, hence the stable sort: A, B, C with orders 0, 5,
    // 0 become A, C, B.
    if (!std::is_sorted(mOrdered.begin(), mOrdered.end(), byOrder)) std::stable_sort(mOrdered.begin(), mOrdered.end(), byOrder);
    mObjects.clear();
    for (const auto& [order, object] : mOrdered) mObjects.push_back(object);
}

void HitOrder::Walk(GameObject& object, int order) {
    if (object.destroyed() || !object.activeSelf()) return;
    bool hittable = false;
    for (const auto& component : object.components()) {
        // What a hit may find: a graphic or a collider, whether on or off (that is read at the hit).
        hittable = hittable || component->Is(Component::kGraphic) || component->Is(Component::kCollider);
        if (!component->enabled() || !component->Is(Component::kCanvas)) continue;
        const auto* canvas = static_cast<const Canvas*>(component.get());
        // Recorded even when the canvas sets no order now, so that Fresh notices when its settings
        // change later.
        mSortings.push_back({canvas, canvas->sortingOrder, canvas->overrideSorting});
        // The order is passed by value, so it reaches this object and its children but not its
        // siblings.
        if (canvas->SetsOrder()) order = canvas->sortingOrder;
    }
    // Added before the children are walked, which places a parent behind them at the same order.
    if (hittable) mOrdered.emplace_back(order, &object);
    for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), order);
}

bool HitOrder::TakesRays(const GameObject& object) {
    for (const GameObject* at = &object; at; at = at->parent())
        for (const auto& component : at->components())
            if (component->enabled() && component->Is(Component::kCanvasGroup) &&
                !static_cast<const CanvasGroup*>(component.get())->blocksRaycasts)
                return false;
    return true;
}

bool HitOrder::Shows(const GameObject& object, Vec2 world) {
    // Starts at the parent: a scroll view clips what lies below it, not itself.
    for (const GameObject* at = object.parent(); at; at = at->parent())
        for (const auto& component : at->components())
            if (component->enabled() && component->Is(Component::kScrollRect) &&
                static_cast<const ScrollRect*>(component.get())->clipContent && !WorldRect(*at).Contains(world))
                return false;
    return true;
}

}  // namespace engine
