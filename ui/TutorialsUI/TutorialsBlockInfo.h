#pragma once
#include <cstdint>

#include "rules/BlockTypes.h"

// One block a tutorial step puts on the board.
struct TutorialsBlockInfo {
    // Board cell, 0 to 24.
    int index = 0;
    std::uint8_t level = 0;
    BlcokType mType = BlcokType::Common;
    // The block is linked, in direction dir.
    bool dirFlag = false;
    BlockDir dir = BlockDir::Front;
};
