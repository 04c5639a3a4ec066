#pragma once
#include <memory>
#include <string>

#include "engine/Assets.h"
#include "engine/Graphic.h"
#include "engine/TextFitter.h"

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
    // A text too wide for its box is wrapped between words before it is shrunk; false only shrinks it.
    bool wrap = true;

    // The font every text without its own uses.
    static std::shared_ptr<Font> DefaultFont();
    void Deserialize(const nlohmann::json& data) override;
    // The text as it is drawn in its box: wrapped and shrunk until it fits (TextFitter), worked out again only
    // when the text, its size, font, outline or box change.
    const FittedText& Fitted() const;

private:
    struct FitInput {
        std::string text;
        int fontSize = 0;
        Vec2 box;
        const Font* font = nullptr;
        int outline = 0;
        bool wrap = true;
        const TextMeasure* measure = nullptr;
    };
    mutable FitInput mFitInput;
    mutable FittedText mFitted;
};

}  // namespace engine
