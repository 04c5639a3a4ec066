/*
 * Reads the contacts from a JSON settings file, turning every failure into empty strings.
 */
#include "ui/AboutUsUI/CustomerService.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "nlohmann/json.hpp"

namespace {
constexpr const char* kPath = "Settings/CustomerService";
}

CustomerService CustomerService::Load() {
    const auto text = engine::ResourceFiles::ReadText(kPath);
    // Parsing without exceptions yields a discarded value for bad JSON, so the object test below
    // catches both a missing and a broken file.
    const nlohmann::json data = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!data.is_object()) {
        engine::Debug::LogError(std::string("CustomerService: ") + kPath + " is missing or not a JSON object");
        return {};
    }
    // An absent key or a non-string value, such as a bare number, gives an empty contact.
    auto value = [&](const char* key) {
        const auto it = data.find(key);
        return it != data.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    return {value("qq"), value("email"), value("phone")};
}
