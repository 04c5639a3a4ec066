#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "nlohmann/json.hpp"

namespace engine {

Color ColorFromJson(const nlohmann::json& value, Color fallback) {
    if (value.is_string()) {
        std::string hex = value.get<std::string>();
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        if (hex.size() != 6 && hex.size() != 8) return fallback;
        const unsigned long bits = std::stoul(hex, nullptr, 16);
        if (hex.size() == 6) return Color::FromHex(static_cast<unsigned>(bits));
        return Color::FromHex(static_cast<unsigned>(bits >> 8), (bits & 0xFF) / 255.0f);
    }
    if (value.is_array() && value.size() >= 3)
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f};
    return fallback;
}

bool Graphic::ContainsWorldPoint(Vec2 world) const { return gameObject() && gameObject()->RectContains(world); }

void Graphic::PopulateMesh(Mesh& mesh, Vec2 size) const {
    const float halfWidth = size.x * 0.5f, halfHeight = size.y * 0.5f;
    const int topLeft = mesh.Add({-halfWidth, halfHeight}, color, {0, 0});
    const int topRight = mesh.Add({halfWidth, halfHeight}, color, {1, 0});
    const int bottomRight = mesh.Add({halfWidth, -halfHeight}, color, {1, 1});
    const int bottomLeft = mesh.Add({-halfWidth, -halfHeight}, color, {0, 1});
    mesh.AddTriangle(topLeft, topRight, bottomRight);
    mesh.AddTriangle(topLeft, bottomRight, bottomLeft);
}

void Graphic::Deserialize(const nlohmann::json& data) {
    if (data.contains("color")) color = ColorFromJson(data["color"], color);
    if (data.contains("alpha")) color.a = data["alpha"].get<float>();
    raycastTarget = data.value("raycastTarget", raycastTarget);
}

}  // namespace engine
