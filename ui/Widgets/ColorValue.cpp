/*
 * Reads a template colour from a hex string or a number array, giving the fallback for any other
 * form.
 */
#include "ui/Widgets/ColorValue.h"

#include <string>

engine::Color ColorValue(const nlohmann::json& value, engine::Color fallback) {
    if (value.is_string()) {
        std::string hex = value.get<std::string>();
        if (!hex.empty() && hex[0] == '#') hex.erase(0, 1);
        // Checking length and digits first keeps std::stoul from throwing or stopping partway.
        if ((hex.size() != 6 && hex.size() != 8) || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return fallback;
        const unsigned long bits = std::stoul(hex, nullptr, 16);
        if (hex.size() == 6) return engine::Color::FromHex(static_cast<unsigned>(bits));
        // "#FF000080" splits into 0xFF0000 for the colour and 0x80 for alpha, 128 / 255 or about
        // 0.5.
        return engine::Color::FromHex(static_cast<unsigned>(bits >> 8), (bits & 0xFF) / 255.0f);
    }
    if (value.is_array() && value.size() >= 3) {
        for (const auto& channel : value)
            if (!channel.is_number()) return fallback;
        return {value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() > 3 ? value[3].get<float>() : 1.0f};
    }
    return fallback;
}
