/*
 * Loads the group's fade and raycast settings, keeping current values for absent keys.
 */
#include "engine/CanvasGroup.h"

#include "nlohmann/json.hpp"

namespace engine {

void CanvasGroup::Deserialize(const nlohmann::json& data) {
    alpha = data.value("alpha", alpha);
    blocksRaycasts = data.value("blocksRaycasts", blocksRaycasts);
}

}  // namespace engine
