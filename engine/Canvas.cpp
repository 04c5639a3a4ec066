/*
 * Decides whether a canvas dictates the draw order, and loads its settings; keys absent from the
 * data keep their current values.
 */
#include "engine/Canvas.h"

#include "engine/GameObject.h"
#include "nlohmann/json.hpp"

namespace engine {

bool Canvas::SetsOrder() const { return overrideSorting || !gameObject() || !gameObject()->parent(); }

void Canvas::Deserialize(const nlohmann::json& data) {
    sortingOrder = data.value("sortingOrder", sortingOrder);
    overrideSorting = data.value("overrideSorting", overrideSorting);
}

}  // namespace engine
