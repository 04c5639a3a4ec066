#pragma once
#include <cstdint>
#include <vector>

#include "ui/TutorialsUI/TutorialsBlockInfo.h"

// One step of the tutorial: the blocks it puts on the board, the one move or tap it allows, its hand and its text.
struct TutorialsStepData {
    std::vector<TutorialsBlockInfo> CreateBlock;
    // Cell of the block to move, or -1.
    int PutDownPoint = -1;
    // Cell it has to go to, or -1 when the step has no move.
    int PutUpPoint = -1;
    // Which hand points the way; -1 for none.
    int TipIndex = -1;
    // Cell to tap (a bomb), or -1.
    int PutClickedPoint = -1;
    // Id of the tip text in the constant strings.
    std::uint32_t WordKey = 0;
};
