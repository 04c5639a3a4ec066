/*
 * Finds the row whose band holds a play count, with fallbacks at both ends.
 */
#include "config/GamePlayCountDataConfig.h"

const GamePlayCountData* GamePlayCountDataConfig::GetDataByCount(int count) const {
    const std::vector<const GamePlayCountData*>& rows = GetDataList();
    if (rows.empty()) return nullptr;
    // Must come before the unsigned cast, which would turn -1 into 4294967295.
    if (count < 0) return rows.front();
    const int position = _regions.RowOf(rows, {}, static_cast<std::uint32_t>(count),
                                        [](const GamePlayCountData& row) { return std::pair(row.MinCount, row.MaxCount); });
    return position >= 0 ? rows[position] : rows.back();
}
