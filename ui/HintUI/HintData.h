#pragma once
#include <string>

// A toast string taken apart: "text", or "text#icon#text2" for a line with an icon and a second text.
struct HintData {
    std::string info;
    std::string iconName;
    std::string info2;

    // Splits at the first and the last number sign; with fewer than two, the whole string is the text.
    static HintData Parse(const std::string& text);
};
