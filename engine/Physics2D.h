#pragma once
#include <string>
#include <vector>

#include "engine/BoxCollider2D.h"
#include "engine/Math.h"

namespace engine {

// Point tests against the colliders of active objects on a layer.
class Physics2D {
public:
    // The first collider under the point on the layer, searched top-most (last drawn) first.
    static BoxCollider2D* OverlapPoint(Vec2 world, const std::string& layer = "UI");
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world, const std::string& layer = "UI");
};

}  // namespace engine
