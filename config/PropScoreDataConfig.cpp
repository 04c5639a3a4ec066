/*
 * Finds rewards by scanning in table order, so the first match wins: with rows at 5 and 10,
 * GetNextTree(5) gives 10.
 */
#include "config/PropScoreDataConfig.h"

const PropScoreData* PropScoreDataConfig::GetNextTree(int num) const {
    for (const PropScoreData* row : GetDataList())
        if (row->TreeNum > num) return row;
    return nullptr;
}

const PropScoreData* PropScoreDataConfig::GetPropByTreeNum(int num) const {
    for (const PropScoreData* row : GetDataList())
        if (row->TreeNum == num) return row;
    return nullptr;
}
