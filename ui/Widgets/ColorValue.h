#pragma once
#include "engine/Math.h"
#include "nlohmann/json.hpp"

// A colour written in a template: "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] in 0..1; fallback otherwise.
engine::Color ColorValue(const nlohmann::json& value, engine::Color fallback);
