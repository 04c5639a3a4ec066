/*
 * Tests points by handing size and offset to the object's rectangle check; without an object no
 * point is inside, and fields absent from the data keep their values.
 */
#include "engine/BoxCollider2D.h"

#include "engine/GameObject.h"
#include "nlohmann/json.hpp"

namespace engine {

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    return gameObject() && gameObject()->RectContains(world, size, offset);
}

void BoxCollider2D::Deserialize(const nlohmann::json& data) {
    if (data.contains("size")) size = {data["size"][0].get<float>(), data["size"][1].get<float>()};
    if (data.contains("offset")) offset = {data["offset"][0].get<float>(), data["offset"][1].get<float>()};
}

}  // namespace engine
