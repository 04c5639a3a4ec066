#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

// The scene's live objects that hold a graphic or a collider, in draw order, back to front, as pointer hits
// go through them. One frame asks
// for many hits (hover, press, release, the board's cell under the finger), so the order is kept from one
// ask to the next while the scene's structure and the sorting orders it was built from stay as they were;
// what may change every frame (places, ray blocking, clipping) is read when a hit is tested.
class HitOrder {
public:
    const std::vector<GameObject*>& Objects(const Scene& scene);

    // Whether pointer rays reach the object: no canvas group on it or above it blocks them.
    static bool TakesRays(const GameObject& object);
    // Whether a canvas point on the object lies inside every scroll view that clips it.
    static bool Shows(const GameObject& object, Vec2 world);

private:
    // A canvas met on the way, with the settings that placed what stands below it.
    struct Sorting {
        const Canvas* canvas;
        int order;
        bool overrides;
    };
    bool Fresh(const Scene& scene) const;
    void Build(const Scene& scene);
    void Walk(GameObject& object, int order);

    const Scene* mScene = nullptr;
    std::uint64_t mStructure = 0;
    std::vector<Sorting> mSortings;
    std::vector<GameObject*> mObjects;
    // The walk's objects with their sorting orders, kept for its capacity.
    std::vector<std::pair<int, GameObject*>> mOrdered;
};

}  // namespace engine
