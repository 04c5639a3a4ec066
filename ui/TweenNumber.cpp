/*
 * Animates a number text with a float tween whose values are rounded to whole numbers. The public
 * overloads settle the starting number and pass it to Run, which records the target and sets up
 * the tween. The text handle is looked up on demand and kept.
 */
#include "ui/TweenNumber.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Tween.h"

namespace {

// The whole number a text shows, or 0 when it shows anything else (an empty text, letters, an overflow).
int ShownNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Parsing has to consume the whole text: "120" gives 120, while "12a" stops early and gives 0.
    // A leading plus sign is not accepted either.
    return error == std::errc() && stop == end ? value : 0;
}

}  // namespace

engine::Text* TweenNumber::NumText() {
    if (!_numText) _numText.Reset(gameObject()->GetComponent<engine::Text>());
    return _numText.get();
}

void TweenNumber::TweenTo(int tonumber, float duration, float delay) {
    // A repeated target leaves a running count alone. The target starts at 0, so a first call with
    // 0 changes nothing.
    if (tonumber == _toNumber) return;
    engine::Text* text = NumText();
    Run(text ? ShownNumber(text->text) : 0, tonumber, duration, delay, nullptr);
}

void TweenNumber::TweenTo(int fromNumber, int tonumber, float duration, float delay) {
    TweenTo(fromNumber, tonumber, duration, delay, nullptr);
}

void TweenNumber::TweenTo(int fromNumber, int tonumber, float duration, float delay, std::function<void()> action) {
    // Calling NumText here also fills _numText, which Run copies.
    if (engine::Text* text = NumText()) text->text = std::to_string(fromNumber);
    Run(fromNumber, tonumber, duration, delay, std::move(action));
}

void TweenNumber::Run(int fromNumber, int tonumber, float duration, float delay, std::function<void()> action) {
    _toNumber = tonumber;
    // The tween gets its own handle and checks it at each step, so a text that is gone is skipped.
    engine::Handle<engine::Text> text = _numText;
    engine::Tween& tween = engine::Tween::Number(static_cast<float>(fromNumber), static_cast<float>(tonumber), duration,
                                                 [text](float value) {
                                                     if (engine::Text* shown = text.get())
                                                         shown->text = std::to_string(std::lround(value));
                                                 },
                                                 gameObject());
    tween.SetDelay(delay);
    // The overloads without an action arrive here with an empty function, which must not be
    // attached.
    if (action) tween.OnComplete(std::move(action));
}
