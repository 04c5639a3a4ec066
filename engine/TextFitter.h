#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "engine/Assets.h"
#include "engine/Math.h"

namespace engine {

// Measures text in a font, in the units of the font's size; a back end that draws texts provides one.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // The width of one line (no line breaks) at a font size.
    virtual float LineWidth(const Font& font, int size, std::string_view line) = 0;
    // The distance from one line to the next at a font size.
    virtual float LineSkip(const Font& font, int size) = 0;
};

// A text as it is drawn in its box: with the line breaks that wrap it, at the size that makes it fit.
struct FittedText {
    std::string text;
    int fontSize = 0;
    // The measured extent of the lines (the glyphs of the last line taken as one em tall); zero when nothing
    // measured them.
    Vec2 size;
    // Every line fits the box's width and all of them its height.
    bool fits = true;
};

// Fits texts into their boxes: at the given size when they fit, else wrapped between words (or between
// Chinese characters) and, while they still do not fit, smaller, down to a floor that keeps them readable.
class TextFitter {
public:
    // The measure in use; none leaves every text as it stands (a back end that draws no texts).
    static void SetMeasure(std::shared_ptr<TextMeasure> measure);
    static TextMeasure* measure();
    // The smallest size a text of the given size is shrunk to.
    static int Floor(int size);
    // The text fitted into a box (a zero width or height leaves that side free); outline adds its width on
    // every side; wrap false keeps the text's own line breaks only.
    static FittedText Fit(const std::string& text, const Font& font, int size, Vec2 box, int outline = 0, bool wrap = true);
    // The text with line breaks added where a line would pass `width` at `size`; its own line breaks stay.
    static std::string Wrap(TextMeasure& measure, const std::string& text, const Font& font, int size, float width);
};

}  // namespace engine
