#pragma once
#include <memory>

#include "engine/Assets.h"
#include "engine/GameObject.h"

namespace engine {

// Builds a scene-object tree from a template: name, active, layer, position, rotation, scale,
// size, components (by registered type name, each given its fields) and children.
// Components wake only once the whole tree exists, so Awake can find its children.
GameObject* Instantiate(const Template& source, GameObject* parent = nullptr);
GameObject* Instantiate(const nlohmann::json& data, GameObject* parent = nullptr);

}  // namespace engine
