/*
 * Turns a JSON string of six or eight hex digits, with or without a leading #, into an engine
 * colour; a value of another type, length or alphabet is logged and gives the caller's fallback.
 */
#include "rules/SceneColor.h"

#include <algorithm>

#include "engine/Log.h"
#include "nlohmann/json.hpp"

namespace {

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

}  // namespace

engine::Color SceneColor::Read(const nlohmann::json& value, engine::Color fallback, const std::string& where) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
        // Checked before parsing, since std::stoul throws on text without digits and stops quietly
        // at a bad character.
        if ((hex.size() == 6 || hex.size() == 8) && std::all_of(hex.begin(), hex.end(), IsHexDigit)) {
            const unsigned long bits = std::stoul(hex, nullptr, 16);
            if (hex.size() == 6) return engine::Color::FromHex(static_cast<unsigned>(bits));
            // The low byte is alpha: FF800080 gives FF8000 with 128 / 255, about 0.5.
            return engine::Color::FromHex(static_cast<unsigned>(bits >> 8), (bits & 0xFF) / 255.0f);
        }
    }
    engine::Debug::LogError(where + ": colour " + value.dump().substr(0, 40) + " is not \"#RRGGBB\"; the default is kept");
    return fallback;
}
