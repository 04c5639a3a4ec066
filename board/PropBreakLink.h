#pragma once
#include "board/PropBase.h"

// The break-link prop: every linked block on the board.
class PropBreakLink : public PropBase {
public:
    explicit PropBreakLink(LevelTile* tile) : PropBase(tile) {}

    bool CanUseProp() override;
    // Every occupied cell whose block has a link bit.
    std::vector<int> UsedProp() override;
};
