#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// The code point starting at text[at], and how many bytes it takes (a sequence cut short by the end of the
// text takes what is left).
inline char32_t Utf8At(std::string_view text, std::size_t at, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(text[at]);
    length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    length = std::min(length, text.size() - at);
    if (length == 1) return byte;
    char32_t point = byte & (0x3F >> (length - 1));
    for (std::size_t i = 1; i < length; ++i) point = (point << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return point;
}

// Chinese and other full-width characters: a line may break between any two of them.
inline bool FullWidth(char32_t point) { return point >= 0x2E80; }

// The lines of a text, split at its line feeds (an empty text is one empty line).
inline std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace engine
