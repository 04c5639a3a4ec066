#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace engine {
class Text;
}  // namespace engine

// Makes the number text on its object count from one whole number to another.
class TweenNumber : public engine::Component {
public:
    // Counts from the number the text shows (0 when it shows none) to tonumber; nothing when tonumber is the
    // target already.
    void TweenTo(int tonumber, float duration, float delay);
    // Shows fromNumber at once, then counts to tonumber.
    void TweenTo(int fromNumber, int tonumber, float duration, float delay);
    // As above, and action runs when the count ends.
    void TweenTo(int fromNumber, int tonumber, float duration, float delay, std::function<void()> action);

    // Target of the last count.
    int toNumber() const { return _toNumber; }

private:
    engine::Text* NumText();
    void Run(int fromNumber, int tonumber, float duration, float delay, std::function<void()> action);

    engine::Handle<engine::Text> _numText;
    int _toNumber = 0;
};
