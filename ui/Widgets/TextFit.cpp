/*
 * Estimates text widths in ems and uses them to choose font sizes and line breaks. Fill joins the
 * steps: it wraps at the wanted size if asked, then lets FitSize shrink the result to the box.
 */
#include "ui/Widgets/TextFit.h"

#include <algorithm>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace {

// Where the piece starting at `at` ends: a piece is one full-width character, or a word with the spaces
// before it; a line may break before any piece.
std::size_t PieceEnd(std::string_view line, std::size_t at) {
    std::size_t length = 0;
    if (engine::FullWidth(engine::Utf8At(line, at, length))) return at + length;
    std::size_t end = at;
    while (end < line.size() && line[end] == ' ') ++end;
    // The word also ends at a full-width character, so "ab" followed by a Chinese character gives
    // two pieces.
    while (end < line.size() && line[end] != ' ') {
        if (engine::FullWidth(engine::Utf8At(line, end, length))) break;
        end += length;
    }
    return end;
}

}  // namespace

namespace TextFit {

float Ems(std::string_view line) {
    float ems = 0;
    for (std::size_t at = 0, length = 0; at < line.size(); at += length)
        ems += engine::FullWidth(engine::Utf8At(line, at, length)) ? 1.0f : 0.5f;
    return ems;
}

int FitSize(const std::string& text, int size, float width, float height) {
    const std::vector<std::string_view> lines = engine::SplitLines(text);
    float widest = 0;
    for (std::string_view line : lines) widest = std::max(widest, Ems(line));
    // Each limit can only lower the size. Ten Latin letters are 5 ems, so a width of 100 turns
    // size 30 into 20; two lines in a height of 40 allow 40 / 2.9, cut down to 13. A width or
    // height of 0 sets no limit, and the result is at least 1.
    float fit = static_cast<float>(size);
    if (widest > 0 && width > 0) fit = std::min(fit, width / widest);
    if (height > 0) fit = std::min(fit, height / (lines.size() * kLineHeight));
    return std::max(1, static_cast<int>(fit));
}

std::string Wrap(const std::string& text, int size, float width) {
    const float room = size > 0 ? width / size : 0;
    std::string wrapped;
    bool firstLine = true;
    for (std::string_view line : engine::SplitLines(text)) {
        if (!firstLine) wrapped += '\n';
        firstLine = false;
        float used = 0;
        for (std::size_t at = 0, end = 0; at < line.size(); at = end) {
            end = PieceEnd(line, at);
            std::string_view piece = line.substr(at, end - at);
            // With used at 0 a piece is placed even if it is too wide, which avoids an empty line.
            // At size 20 and width 60 the room is 3 ems: "aa bb" takes 2.5, " cc" would make 4, so
            // the result is "aa bb", a break, then "cc" without its space.
            if (used > 0 && used + Ems(piece) > room) {
                wrapped += '\n';
                used = 0;
                while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
            }
            wrapped += piece;
            used += Ems(piece);
        }
    }
    return wrapped;
}

float Width(const engine::Text& text) {
    const engine::FittedText& fitted = text.Fitted();
    if (fitted.size.x > 0) return std::min(fitted.size.x, text.gameObject() ? text.gameObject()->size().x : fitted.size.x);
    float widest = 0;
    for (std::string_view line : engine::SplitLines(fitted.text)) widest = std::max(widest, Ems(line) * static_cast<float>(fitted.fontSize));
    return text.gameObject() ? std::min(widest, text.gameObject()->size().x) : widest;
}

void Fill(engine::Text& text, const std::string& value, int size, bool wrap) {
    const engine::Vec2 box = text.gameObject() ? text.gameObject()->size() : engine::Vec2{};
    text.text = wrap ? Wrap(value, size, box.x) : value;
    // Measured on the wrapped text, so the added lines count towards the height.
    text.fontSize = FitSize(text.text, size, box.x, box.y);
}

}  // namespace TextFit
