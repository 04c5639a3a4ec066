/*
 * Turns template data into a tint colour and draws a UI element as a plain rectangle in it.
 * Deserialize passes the current colour to ColorFromJson as the fallback, so a bad value is logged
 * and changes nothing. PopulateMesh then gives that colour to each of the four corners it adds to
 * the caller's mesh, which derived graphics may override or reuse.
 */
#include "engine/Graphic.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "nlohmann/json.hpp"

namespace engine {

Color ColorFromJson(const nlohmann::json& value, Color fallback) {
    const auto isHex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); };
    if (value.is_string()) {
        std::string hex = value.get<std::string>();
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        // Checking each character first keeps std::stoul from throwing, or from accepting a sign
        // or an "0x" prefix.
        if ((hex.size() == 6 || hex.size() == 8) && std::all_of(hex.begin(), hex.end(), isHex)) {
            const unsigned long bits = std::stoul(hex, nullptr, 16);
            if (hex.size() == 6) return Color::FromHex(static_cast<unsigned>(bits));
            // The last two digits are the alpha: "FF000080" splits into 0xFF0000 and 0x80, which
            // is 128 / 255, about 0.5.
            return Color::FromHex(static_cast<unsigned>(bits >> 8), (bits & 0xFF) / 255.0f);
        }
    } else if (value.is_array() && value.size() >= 3 &&
               std::all_of(value.begin(), value.begin() + std::min<std::size_t>(value.size(), 4), [](const auto& c) { return c.is_number(); })) {
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f};
    }
    // A damaged template keeps its element's own colour rather than ending the game.
    Debug::LogError("colour " + value.dump().substr(0, 40) + " is not \"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]; the default is kept");
    return fallback;
}

bool Graphic::ContainsWorldPoint(Vec2 world) const { return gameObject() && gameObject()->RectContains(world); }

void Graphic::PopulateMesh(Mesh& mesh, Vec2 size) const {
    const float halfWidth = size.x * 0.5f, halfHeight = size.y * 0.5f;
    // Positions have y up from the centre while picture coordinates have v down, so the top edge
    // takes v = 0.
    const int topLeft = mesh.Add({-halfWidth, halfHeight}, color, {0, 0});
    const int topRight = mesh.Add({halfWidth, halfHeight}, color, {1, 0});
    const int bottomRight = mesh.Add({halfWidth, -halfHeight}, color, {1, 1});
    const int bottomLeft = mesh.Add({-halfWidth, -halfHeight}, color, {0, 1});
    mesh.AddTriangle(topLeft, topRight, bottomRight);
    mesh.AddTriangle(topLeft, bottomRight, bottomLeft);
}

void Graphic::Deserialize(const nlohmann::json& data) {
    if (data.contains("color")) color = ColorFromJson(data["color"], color);
    // Read after the colour, so a separate alpha replaces the one the colour brought.
    if (data.contains("alpha")) color.a = data["alpha"].get<float>();
    raycastTarget = data.value("raycastTarget", raycastTarget);
}

}  // namespace engine
