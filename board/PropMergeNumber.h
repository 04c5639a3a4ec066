#pragma once
#include "board/PropBase.h"

// The merge-number prop: every block of the aimed block's kind and level, anywhere on the board.
class PropMergeNumber : public PropBase {
public:
    explicit PropMergeNumber(LevelTile* tile) : PropBase(tile) {}

    // Only on a cell that holds a block.
    bool CanUseProp() override;
    // Every occupied cell whose record has the aimed record's kind and level, the aimed cell included.
    std::vector<int> UsedProp() override;
};
