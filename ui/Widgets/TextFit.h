#pragma once
#include <string>
#include <string_view>

namespace engine {
class Text;
}

// Fitting a text into its rectangle without a font at hand: widths are estimated from the characters
// (Chinese and other full-width characters one em, the rest half an em), which errs on the roomy side
// for the game's font.
namespace TextFit {

// Line height of the game's font, in ems.
inline constexpr float kLineHeight = 1.45f;

// The estimated width of one line, in ems.
float Ems(std::string_view line);
// The largest size, at most `size`, at which every line of `text` fits `width` and all of them `height`
// (0 = any height).
int FitSize(const std::string& text, int size, float width, float height = 0);
// The text with line breaks added between words (or between full-width characters) so that each line
// fits `width` at `size`; its own line breaks stay.
std::string Wrap(const std::string& text, int size, float width);
// The width a text is drawn at in its box: as measured when a measure fitted it, else estimated.
float Width(const engine::Text& text);
// Puts `value` into the text at the largest size up to `size` that fits the text's rectangle, wrapping it
// between words first when `wrap` is set.
void Fill(engine::Text& text, const std::string& value, int size, bool wrap = false);

}  // namespace TextFit
