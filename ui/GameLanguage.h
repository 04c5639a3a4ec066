#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EAppLanguage.h"

namespace engine {
class GameObject;
}

// The player's choice between the Chinese and the English texts: kept in the profile, read back through
// PlayerData::CurrentLanguage, and applied to every loaded screen when it changes.
class GameLanguage {
public:
    // Stores the choice, saves the profile, relabels every template label of the UI and tells every loaded
    // screen, so each can rewrite the texts it made itself.
    static void Choose(EAppLanguage language);
    // The language of a command-line name, "zh" or "en"; nothing for any other name.
    static std::optional<EAppLanguage> FromName(std::string_view name);
    // The text of a constant-string id in the language in force.
    static std::string Text(std::uint32_t id);
    // The same text with its placeholder {0} filled.
    static std::string Text(std::uint32_t id, const std::string& value);
    // Fills every template label below root again, in the language in force.
    static void Relabel(engine::GameObject* root);
};
