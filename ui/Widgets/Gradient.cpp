/*
 * Colours vertices by their height within the mesh's own vertical extent. Deserialize replaces
 * only the end colours that the template names.
 */
#include "ui/Widgets/Gradient.h"

#include <algorithm>

#include "engine/Graphic.h"
#include "nlohmann/json.hpp"

void Gradient::ApplyGradient(engine::Mesh& mesh) const {
    // On an empty mesh minmax_element returns end iterators, which must not be dereferenced.
    if (mesh.vertices.empty()) return;
    const auto [lowest, highest] = std::minmax_element(mesh.vertices.begin(), mesh.vertices.end(),
        [](const engine::UIVertex& a, const engine::UIVertex& b) { return a.position.y < b.position.y; });
    const float bottom = lowest->position.y, height = highest->position.y - bottom;
    for (engine::UIVertex& vertex : mesh.vertices) {
        // With heights from 10 to 30, a vertex at 15 gets t = 0.25, a quarter of the way from
        // bottomColor to topColor.
        const float t = height > 0 ? (vertex.position.y - bottom) / height : 1.0f;
        vertex.color = engine::Color::Lerp(bottomColor, topColor, t);
    }
}

void Gradient::Deserialize(const nlohmann::json& data) {
    if (data.contains("topColor")) topColor = engine::ColorFromJson(data["topColor"], topColor);
    if (data.contains("bottomColor")) bottomColor = engine::ColorFromJson(data["bottomColor"], bottomColor);
}
