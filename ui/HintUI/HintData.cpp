/*
 * Cuts a toast string at its outermost number signs: "a#b#c#d" gives "a", "b#c" and "d".
 */
#include "ui/HintUI/HintData.h"

HintData HintData::Parse(const std::string& text) {
    const std::size_t first = text.find('#');
    const std::size_t last = text.rfind('#');
    if (first == std::string::npos || first == last) return {text, {}, {}};
    return {text.substr(0, first), text.substr(first + 1, last - first - 1), text.substr(last + 1)};
}
