#include "board/PropMergeNumber.h"

#include "board/GameDrawManager.h"

bool PropMergeNumber::CanUseProp() { return true; }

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
