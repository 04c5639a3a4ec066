#pragma once
#include "engine/Text.h"

// The text and outline colours of a text in its normal and grey states.
struct TextColor {
    engine::Color Normal;
    engine::Color Gray;
};

// A text that knows its outline and can turn grey (a disabled caption). Templates name it "UIText" and may
// give "colorGray" besides the fields of a text.
class UIText : public engine::Text {
public:
    // Text colour of the grey state.
    engine::Color colorGray{0.6f, 0.6f, 0.6f, 1};
    // Outline colours of the two states; both start as the outline's own colour.
    TextColor outlineColor;

    // The text colour (of the normal state).
    engine::Color colorNormal() const { return color; }
    void SetColorNormal(engine::Color value) { color = value; }
    // Grey: the text takes colorGray; either way an outline takes its colour of that state.
    void SetGray(bool isGray);
    // Whether the text has an outline.
    bool hasOutline() const { return _hasOutline; }

    void Awake() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    bool _hasOutline = false;
};
