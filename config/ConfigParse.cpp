/*
 * Turns the raw texts of table records into line breaks, string pieces and 32-bit numbers. The
 * list functions split with ToStringList and hand each piece to ParseInt or ParseUint, which share
 * one range-checked parser. A bad number is an empty optional at that level and becomes a
 * ConfigParseError only inside a list.
 */
#include "config/ConfigParse.h"

#include <limits>

namespace {

// Searching resumes behind the inserted text, so a replacement is never itself replaced. `from`
// must not be empty, as it would then match at every position.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The number within [low, high], read the way the table texts write numbers.
std::optional<std::int64_t> ParseRanged(std::string_view text, std::int64_t low, std::int64_t high) {
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Blanks alone or a sign alone end here; a blank between sign and digits fails in the loop
    // below.
    if (text.empty()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // The cap of 2^33 lies beyond both 32-bit ranges, so nothing valid is lost, and it stops
        // long digit strings before the 64-bit value can overflow: "99999999999" is given up at
        // its tenth digit.
        if (magnitude > (std::int64_t{1} << 33)) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high) return std::nullopt;
    return value;
}

template <typename T>
std::vector<T> ToNumberList(std::string_view value, char separator, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> numbers;
    const auto pieces = ConfigParse::ToStringList(value, separator);
    // "0" counts as no list at all, so it gives no numbers, while "0:1" split at ':' gives 0 and
    // 1.
    if (!pieces) return numbers;
    for (const std::string& piece : *pieces) {
        // Doubled separators are skipped: "1::2" gives 1 and 2. A piece of blanks is not empty and
        // throws.
        if (piece.empty()) continue;
        const std::optional<T> number = parse(piece);
        if (!number) throw ConfigParseError("'" + piece + "' in '" + std::string(value) + "' is not a number");
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

std::string ConfigParse::ReplaceNewLineSymbol(std::string value) {
    ReplaceAll(value, "\\n", "\n");
    ReplaceAll(value, "/n", "\n");
    return value;
}

bool ConfigParse::StringIsNull(std::string_view value) { return value.empty() || value == "0"; }

std::string ConfigParse::DelQuotationMarks(std::string_view value) {
    if (value.empty() || value.front() != '"') return std::string(value);
    // A lone quote gives the empty text; size() - 2 would wrap around for it.
    if (value.size() < 2) return {};
    return std::string(value.substr(1, value.size() - 2));
}

std::optional<std::vector<std::string>> ConfigParse::ToStringList(std::string_view value, char separator) {
    if (StringIsNull(value)) return std::nullopt;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t at = value.find(separator); at != std::string_view::npos; at = value.find(separator, start)) {
        pieces.emplace_back(value.substr(start, at - start));
        start = at + 1;
    }
    pieces.emplace_back(value.substr(start));
    // Only one empty piece is dropped: "a:b:" gives a and b, but "a::" gives a and an empty piece.
    if (pieces.back().empty()) pieces.pop_back();
    return pieces;
}

std::vector<std::int32_t> ConfigParse::ToIntList(std::string_view value, char separator) {
    return ToNumberList<std::int32_t>(value, separator, &ParseInt);
}

std::vector<std::uint32_t> ConfigParse::ToUintList(std::string_view value, char separator) {
    return ToNumberList<std::uint32_t>(value, separator, &ParseUint);
}

std::optional<std::int32_t> ConfigParse::ParseInt(std::string_view text) {
    const auto value = ParseRanged(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::uint32_t> ConfigParse::ParseUint(std::string_view text) {
    const auto value = ParseRanged(text, 0, std::numeric_limits<std::uint32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}
