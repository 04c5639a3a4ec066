#pragma once
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A list piece of a table text that is not a number; loading the table fails on it.
class ConfigParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// String operations that records use to derive their run-time fields. Table texts have no null: a null
// string in a file reads as the empty string, so "null" below means empty.
class ConfigParse {
public:
    // Every backslash-n pair, then every "/n", becomes a line feed.
    static std::string ReplaceNewLineSymbol(std::string value);
    // True for the empty string and for "0".
    static bool StringIsNull(std::string_view value);
    // Without its first and last characters when it begins with a double quote; unchanged otherwise.
    static std::string DelQuotationMarks(std::string_view value);
    // The pieces between separators, one trailing separator tolerated; nothing when StringIsNull holds.
    static std::optional<std::vector<std::string>> ToStringList(std::string_view value, char separator);
    // The non-empty pieces as signed numbers; empty for "", "0". Throws ConfigParseError on a piece that is no number.
    static std::vector<std::int32_t> ToIntList(std::string_view value, char separator);
    // As ToIntList, unsigned.
    static std::vector<std::uint32_t> ToUintList(std::string_view value, char separator);

    // A decimal number with optional surrounding blanks and sign, within the type's range; nothing otherwise.
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::uint32_t> ParseUint(std::string_view text);
};
