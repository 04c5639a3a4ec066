#pragma once
#include <string>

#include "engine/Math.h"
#include "nlohmann/json_fwd.hpp"

// Colours written in scene data as "#RRGGBB" or "#RRGGBBAA".
class SceneColor {
public:
    // The colour of a value, or the fallback (with a log line naming where it was read) when the value is
    // no such colour.
    static engine::Color Read(const nlohmann::json& value, engine::Color fallback, const std::string& where);
};
