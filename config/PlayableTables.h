#pragma once
#include <string>

#include "config/GamePlayCountDataConfig.h"
#include "config/NumberLevelDataConfig.h"

// Whether the tables that deal new blocks can deal one in every game. A table that lost rows would leave the
// opponent's turn without a piece, so the board never fills and the game never ends, or deal blocks of no level.
class PlayableTables {
public:
    // Why the tables cannot make a playable game, naming the table and row; empty when they can.
    static std::string Problem(const NumberLevelDataConfig& levels, const GamePlayCountDataConfig& bands);
};
