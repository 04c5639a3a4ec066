// Plays the board as a finger would, for the bot and the tests: where to press and release, in the board's
// world units.
#pragma once
#include <cmath>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace boarddriver {

// The centre of a cell.
inline engine::Vec3 CellPosition(int index) { return GameDrawManager::Instance()->mapList.at(index)->gameObject()->position(); }

// Where the finger lets go so that the piece pressed on cell from is dropped on cell to: the lifted piece over
// the target, and the finger off the pressed cell (a release there is no move). The piece aims at the target's
// centre, or further into the target when the finger would still rest on the pressed cell.
inline engine::Vec3 ReleasePoint(int from, int to) {
    const GameDrawManager* board = GameDrawManager::Instance();
    const BlockInfo* pressed = board->mapList.at(from)->info();
    const engine::Vec3 lift = GameBlockOperation::Instance()->Lift(pressed && pressed->GetDirFlag(BlockDir::Back));
    const engine::Vec3 start = CellPosition(from), target = CellPosition(to);
    const float cell = CellPosition(1).x - CellPosition(0).x;
    for (const float shift : {0.0f, 0.4f, -0.4f}) {
        const engine::Vec3 finger = target - lift + engine::Vec3{0, shift * cell, 0};
        const bool onPressedCell = std::abs(finger.x - start.x) < cell / 2 && std::abs(finger.y - start.y) < cell / 2;
        if (!onPressedCell) return finger;
    }
    return target - lift;
}

}  // namespace boarddriver
