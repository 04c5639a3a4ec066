#pragma once
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Graphic.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// Draws a UTF-8 text in the object's UI rectangle, with an optional outline.
class Text : public Graphic {
public:
    Text() : Graphic(kText) { raycastTarget = false; }
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 40;
    TextAlign alignment = TextAlign::Center;
    bool outline = false;
    Color outlineColor = Color::Black();
    int outlineWidth = 2;

    // The font every text without its own uses.
    static std::shared_ptr<Font> DefaultFont();
    void Deserialize(const nlohmann::json& data) override;
};

}  // namespace engine
