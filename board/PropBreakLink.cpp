/*
 * Collects the cells to unlink by scanning the whole board for link bits; the aimed cell plays no
 * part.
 */
#include "board/PropBreakLink.h"

#include "board/GameDrawManager.h"

bool PropBreakLink::CanUseProp() { return true; }

std::vector<int> PropBreakLink::UsedProp() {
    std::vector<int> cells;
    for (const LevelTile* cell : GameDrawManager::Instance()->mapList)
        if (const BlockInfo* record = cell->info(); record && record->mDir != 0) cells.push_back(cell->mIndex());
    return cells;
}
