#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// One field of record class R that table files store: its member name in the file and where it lives in R.
// The reader binds by these, the authoring tool writes by them, so the two can never disagree on a column.
template <typename R>
struct StoredField {
    std::string_view name;
    std::variant<std::uint32_t R::*, std::int32_t R::*, std::uint8_t R::*, float R::*, std::string R::*> member;
};
