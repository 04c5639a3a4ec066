#pragma once
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class Scene;

// An axis-aligned rectangle in canvas units (origin centre, y up).
struct CanvasRect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Contains(Vec2 point) const { return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top; }
    CanvasRect Intersect(const CanvasRect& other) const;
};

// The world rectangle an object covers, ignoring rotation.
CanvasRect WorldRect(const GameObject& object);

// The scene in draw order, back to front: each live object with the sorting order, the group
// alpha and the clip rectangle in force where it stands.
class DrawOrder {
public:
    struct Entry {
        GameObject* object;
        int order;
        float alpha;
        bool clipped;
        CanvasRect clip;
    };
    static void Collect(const Scene& scene, std::vector<Entry>& out);
};

}  // namespace engine
