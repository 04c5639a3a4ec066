#include "engine/Text.h"

#include "nlohmann/json.hpp"

namespace engine {

std::shared_ptr<Font> Text::DefaultFont() {
    static std::shared_ptr<Font> font = Resources::LoadNamed<Font>("Font/mljxx");
    return font;
}

void Text::Deserialize(const nlohmann::json& data) {
    Graphic::Deserialize(data);
    text = data.value("text", text);
    fontSize = data.value("fontSize", fontSize);
    if (data.contains("font") && data["font"].is_string()) font = Resources::LoadNamed<Font>(data["font"].get<std::string>());
    const std::string align = data.value("alignment", std::string());
    if (align == "left") alignment = TextAlign::Left;
    else if (align == "right") alignment = TextAlign::Right;
    else if (align == "center") alignment = TextAlign::Center;
    if (data.contains("outline")) {
        outline = true;
        outlineColor = ColorFromJson(data["outline"], outlineColor);
        outlineWidth = data.value("outlineWidth", outlineWidth);
    }
}

}  // namespace engine
