#pragma once
#include <cstdint>

// A cell as a column and a row.
struct TileDef {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
