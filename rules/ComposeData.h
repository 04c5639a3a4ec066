#pragma once
#include <cstdint>
#include <vector>

#include "rules/BlockTypes.h"

// One merge, blast or prop use, as the rules hand it to the view.
class ComposeData {
public:
    // The cell the merged block stays on, the bomb's cell, or the tapped cell.
    std::int32_t mTargetIndex = 0;
    // The kind the target becomes after a merge; the bomb kind for a blast.
    BlcokType mBlcokType = static_cast<BlcokType>(0);
    // The level the target becomes after a merge; 0 when not set.
    std::int32_t mBlockLv = 0;
    // The combo counter for this merge or blast.
    std::int32_t mCombCount = 0;
    // The cells taking part, the target included.
    std::vector<int> mComposeIndexs;
};
