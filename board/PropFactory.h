#pragma once
#include <memory>

#include "board/PropBase.h"
#include "rules/BlockTypes.h"

// Makes the prop of a kind aimed at a cell.
class PropFactory {
public:
    // PropMergeNumber for Number, PropBreakLink for Direction, none for any other value.
    static std::unique_ptr<PropBase> CreateProp(GamePropType type, LevelTile* tile);
};
