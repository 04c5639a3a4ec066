#include "board/PropMergeNumber.h"

#include "board/GameDrawManager.h"

// A merge onto a cell without a block has nothing to raise, and its sequence would have no target.
bool PropMergeNumber::CanUseProp() { return mLevelTile && mLevelTile->info(); }

std::vector<int> PropMergeNumber::UsedProp() {
    std::vector<int> cells;
    const BlockInfo* aimed = mLevelTile ? mLevelTile->info() : nullptr;
    if (!aimed) return cells;
    for (const LevelTile* cell : GameDrawManager::Instance()->mapList) {
        const BlockInfo* record = cell->info();
        if (record && record->mType == aimed->mType && record->mLevel == aimed->mLevel) cells.push_back(cell->mIndex());
    }
    return cells;
}
