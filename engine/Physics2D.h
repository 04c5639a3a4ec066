#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box collider over the object's UI rectangle (or its own size), for point tests.
class BoxCollider2D : public Component {
public:
    Vec2 size{0, 0};  // 0 = the object's UI rectangle
    Vec2 offset{0, 0};
    bool OverlapPoint(Vec2 world) const;
    void Deserialize(const nlohmann::json& data) override;
};

// Point tests against the colliders of active objects on a layer.
class Physics2D {
public:
    // The first collider under the point on the layer, searched top-most (last drawn) first.
    static BoxCollider2D* OverlapPoint(Vec2 world, const std::string& layer = "UI");
    static std::vector<BoxCollider2D*> OverlapPointAll(Vec2 world, const std::string& layer = "UI");
};

}  // namespace engine
