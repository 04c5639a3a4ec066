#pragma once
#include <vector>

#include "rules/BoardRules.h"

// The hint search: one good action on a scratch copy of the board, tried in the order moving an alone
// block, moving a pair, tapping a bomb.
class HintSearch {
public:
    // The hinted cells, the one to act on first; empty when the board offers nothing.
    static std::vector<int> Find(const MapsInfo& board);
};
