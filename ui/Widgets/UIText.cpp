/*
 * Records on Awake whether the text has an outline and in which colour, which SetGray relies on to
 * switch outline colours.
 */
#include "ui/Widgets/UIText.h"

#include "engine/Graphic.h"

void UIText::Awake() {
    _hasOutline = outline;
    // Qualified because the TextColor member hides the base field of the same name.
    outlineColor = {engine::Text::outlineColor, engine::Text::outlineColor};
}

void UIText::SetGray(bool isGray) {
    if (isGray) color = colorGray;
    if (_hasOutline) engine::Text::outlineColor = isGray ? outlineColor.Gray : outlineColor.Normal;
}

void UIText::Deserialize(const nlohmann::json& data) {
    engine::Text::Deserialize(data);
    if (data.contains("colorGray")) colorGray = engine::ColorFromJson(data["colorGray"], colorGray);
}
