#pragma once
#include <cstdint>
#include <string>

// The texts of the constant-string table in the language in force (the profile's choice), for every layer.
class GameTexts {
public:
    // The text of a constant-string id.
    static std::string Text(std::uint32_t id);
    // The same text with its placeholder {0} filled.
    static std::string Text(std::uint32_t id, const std::string& value);
};
