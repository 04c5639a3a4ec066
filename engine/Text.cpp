/*
 * Fills a text component from JSON and works out how its string is drawn in its object's box. The
 * fit is cached together with the inputs it came from, so asking again costs one comparison until
 * an input changes.
 */
#include "engine/Text.h"

#include "engine/GameObject.h"
#include "nlohmann/json.hpp"

namespace engine {

std::shared_ptr<Font> Text::DefaultFont() {
    static std::shared_ptr<Font> font = Resources::LoadNamed<Font>("Font/mljxx");
    return font;
}

void Text::Deserialize(const nlohmann::json& data) {
    Graphic::Deserialize(data);
    // An absent key keeps the field's present value, and so does an alignment word not known
    // below.
    text = data.value("text", text);
    wrap = data.value("wrap", wrap);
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

const FittedText& Text::Fitted() const {
    const Font* drawn = font ? font.get() : DefaultFont().get();
    const Vec2 box = gameObject() ? gameObject()->size() : Vec2{};
    const int outlinePixels = outline ? outlineWidth : 0;
    const TextMeasure* measure = TextFitter::measure();
    const FitInput& last = mFitInput;
    // The font and the measure are compared by address, so swapping either one refits the text.
    if (last.text == text && last.fontSize == fontSize && last.box == box && last.font == drawn &&
        last.outline == outlinePixels && last.wrap == wrap && last.measure == measure)
        return mFitted;
    mFitInput = {text, fontSize, box, drawn, outlinePixels, wrap, measure};
    // With no font there is nothing to measure with: the text stays unwrapped at its full size and
    // counts as fitting.
    mFitted = drawn ? TextFitter::Fit(text, *drawn, fontSize, box, outlinePixels, wrap) : FittedText{text, fontSize, {}, true};
    return mFitted;
}

}  // namespace engine
