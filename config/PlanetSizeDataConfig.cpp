/*
 * Finds the growth step for a score by scanning rows that must ascend by Score.
 */
#include "config/PlanetSizeDataConfig.h"

float PlanetSizeDataConfig::GetAddSizeByScore(int score) const {
    const std::vector<const PlanetSizeData*>& rows = GetDataList();
    if (rows.empty()) return 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // With rows at 10 and 20, score 15 stops at 20 and takes the row before it.
        if (rows[i]->Score > score) return i == 0 ? rows.back()->AddSize : rows[i - 1]->AddSize;
    }
    return rows.back()->AddSize;
}
