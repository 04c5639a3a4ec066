#include "engine/TextFitter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Utf8.h"

namespace engine {

namespace {

std::shared_ptr<TextMeasure>& Measure() {
    static std::shared_ptr<TextMeasure> measure;
    return measure;
}

// Room kept beside the measured width: a text drawn at a window's pixel size is hinted a little wider or
// narrower than at its canvas size.
constexpr float kWidthSlack = 0.04f;
// The smallest share of its size a text is shrunk to before it is wrapped.
constexpr float kShrinkBeforeWrap = 0.85f;

// Punctuation that must not begin a line, so it stays with the character before it.
bool ClosingMark(char32_t point) {
    static constexpr char32_t kMarks[] = {U'，', U'。', U'！', U'？', U'、', U'；', U'：', U'”', U'）', U'》', U'…', U'!', U'?', U'.', U',', U')'};
    return std::find(std::begin(kMarks), std::end(kMarks), point) != std::end(kMarks);
}

// Where the piece starting at `at` ends: a piece is one full-width character, or a word with the spaces
// before it, either with the closing marks that follow it; a line may break before any piece.
std::size_t PieceEnd(std::string_view line, std::size_t at) {
    std::size_t length = 0, end = at;
    if (FullWidth(Utf8At(line, at, length))) {
        end += length;
    } else {
        while (end < line.size() && line[end] == ' ') ++end;
        while (end < line.size() && line[end] != ' ' && !FullWidth(Utf8At(line, end, length))) end += length;
    }
    while (end < line.size() && ClosingMark(Utf8At(line, end, length))) end += length;
    return end;
}

// Sets fitted to the lines at a size with their measured extent; true when they fit the room.
bool Measured(TextMeasure& measure, FittedText& fitted, const std::string& lines, const Font& font, int size, float width,
              float height, float margin) {
    fitted.text = lines;
    fitted.fontSize = size;
    float widest = 0;
    std::size_t count = 0;
    for (std::string_view line : SplitLines(lines)) {
        widest = std::max(widest, measure.LineWidth(font, size, line));
        ++count;
    }
    // Every line but the last takes its line skip; the last one's glyphs stand within its em.
    const float tall = static_cast<float>(count - 1) * measure.LineSkip(font, size) + static_cast<float>(size);
    fitted.size = {widest + margin, tall + margin};
    fitted.fits = (width <= 0 || widest <= width) && (height <= 0 || tall <= height);
    return fitted.fits;
}

std::string_view TrimFront(std::string_view piece) {
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    return piece;
}

}  // namespace

void TextFitter::SetMeasure(std::shared_ptr<TextMeasure> measure) { Measure() = std::move(measure); }

TextMeasure* TextFitter::measure() { return Measure().get(); }

int TextFitter::Floor(int size) { return std::min(size, std::max(24, static_cast<int>(std::lround(size * 0.7f)))); }

std::string TextFitter::Wrap(TextMeasure& measure, const std::string& text, const Font& font, int size, float width) {
    std::string wrapped;
    bool firstLine = true;
    for (std::string_view line : SplitLines(text)) {
        if (!firstLine) wrapped += '\n';
        firstLine = false;
        std::size_t lineStart = wrapped.size();
        for (std::size_t at = 0, end = 0; at < line.size(); at = end) {
            end = PieceEnd(line, at);
            const std::string_view piece = line.substr(at, end - at);
            const std::string trial = wrapped.substr(lineStart) + std::string(piece);
            if (wrapped.size() > lineStart && measure.LineWidth(font, size, trial) > width) {
                wrapped += '\n';
                lineStart = wrapped.size();
                wrapped += TrimFront(piece);
            } else {
                wrapped += lineStart == wrapped.size() ? TrimFront(piece) : piece;
            }
        }
    }
    return wrapped;
}

FittedText TextFitter::Fit(const std::string& text, const Font& font, int size, Vec2 box, int outline, bool wrap) {
    FittedText fitted{text, size, {}, true};
    TextMeasure* measure = TextFitter::measure();
    if (!measure || text.empty() || size <= 0 || font.file.empty()) return fitted;
    const float margin = 2.0f * static_cast<float>(outline);
    const float width = box.x > 0 ? box.x / (1 + kWidthSlack) - margin : 0;
    const float height = box.y > 0 ? box.y - margin : 0;
    const int floor = Floor(size);
    // A text that a little shrinking keeps on its own lines is shrunk rather than broken (no lone last word).
    const int unbroken = std::max(floor, static_cast<int>(std::ceil(size * kShrinkBeforeWrap)));
    for (int trial = size; trial >= unbroken && wrap; --trial)
        if (Measured(*measure, fitted, text, font, trial, width, height, margin)) return fitted;
    for (int trial = size; trial >= floor; --trial) {
        const std::string lines = wrap && width > 0 ? Wrap(*measure, text, font, trial, width) : text;
        if (Measured(*measure, fitted, lines, font, trial, width, height, margin)) return fitted;
    }
    return fitted;
}

}  // namespace engine
