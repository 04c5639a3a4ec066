/*
 * Answers which tree templates a block kind may grow; both queries go through FindKind, so only
 * the first row of a kind counts.
 */
#include "config/TreeDataConfig.h"

#include "core/GameRandom.h"

std::int32_t TreeDataConfig::GetTreeIdxByBlockType(BlcokType type) const {
    const TreeData* row = FindKind(type);
    // An empty list has no element to pick, so it is caught before the draw.
    if (row == nullptr || row->AllTreeIdx.empty()) return 0;
    // Which tree grows only changes the look, so it never shifts the rules' draws.
    return row->AllTreeIdx[GameRandom::ViewRange(0, static_cast<int>(row->AllTreeIdx.size()))];
}

std::vector<std::int32_t> TreeDataConfig::GetAllTreeIdxByBlockType(BlcokType type) const {
    const TreeData* row = FindKind(type);
    return row == nullptr ? std::vector<std::int32_t>() : row->AllTreeIdx;
}

const TreeData* TreeDataConfig::FindKind(BlcokType type) const {
    for (const TreeData* row : GetDataList())
        if (row->TileType == type) return row;
    return nullptr;
}
