/*
 * Looks up the rate band of a score through _regions, after settling the edge cases itself.
 */
#include "config/PlayerRateDataConfig.h"

const PlayerRateData* PlayerRateDataConfig::GetPlayerRateByScore(int score) const {
    const std::vector<const PlayerRateData*>& rows = GetDataList();
    if (rows.empty()) return nullptr;
    // Must precede the cast below, which would turn -1 into 4294967295.
    if (score <= 0) return rows.front();
    const int position = _regions.RowOf(rows, {}, static_cast<std::uint32_t>(score),
                                        [](const PlayerRateData& row) { return std::pair(row.ScoreMin, row.ScoreMax); });
    return position >= 0 ? rows[position] : rows.back();
}
