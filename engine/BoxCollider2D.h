#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box collider over the object's UI rectangle (or its own size), for point tests.
class BoxCollider2D : public Component {
public:
    BoxCollider2D() : Component(kCollider) {}
    Vec2 size{0, 0};  // 0 = the object's UI rectangle
    Vec2 offset{0, 0};
    bool OverlapPoint(Vec2 world) const;
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
