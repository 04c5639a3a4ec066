#pragma once
#include <cstdint>

// The languages of the display texts; the game always asks for Chinese.
enum class EAppLanguage : std::int32_t {
    Default = 0,
    Chinese = 1,
    English = 2,
    DE = 3,
};
