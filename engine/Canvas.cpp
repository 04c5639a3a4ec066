#include "engine/Canvas.h"

#include "nlohmann/json.hpp"

namespace engine {

void Canvas::Deserialize(const nlohmann::json& data) {
    sortingOrder = data.value("sortingOrder", sortingOrder);
    overrideSorting = data.value("overrideSorting", overrideSorting);
}

}  // namespace engine
