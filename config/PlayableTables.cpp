/*
 * Checks the level table first and then the play-count table, and returns the text of the first
 * fault found, so an empty result means that neither table is empty, every level row has a
 * positive weight and every play-count row names an existing level row.
 */
#include "config/PlayableTables.h"

namespace {

// Whether the row draws a block: some level has a weight above 0.
bool DrawsABlock(const NumberLevelData& row) {
    for (const BlcokGenerateWeight& level : row.NumberLv)
        if (level.mWeight > 0) return true;
    return false;
}

}  // namespace

std::string PlayableTables::Problem(const NumberLevelDataConfig& levels, const GamePlayCountDataConfig& bands) {
    if (levels.GetDataList().empty()) return "NumberLevelDataConfig has no rows";
    for (const NumberLevelData* row : levels.GetDataList())
        if (!DrawsABlock(*row)) return "NumberLevelDataConfig row " + std::to_string(row->ID) + " gives every level the weight 0";
    if (bands.GetDataList().empty()) return "GamePlayCountDataConfig has no rows";
    for (const GamePlayCountData* band : bands.GetDataList()) {
        bool named = false;
        // One id that exists is enough: ids 7 and 8 pass when only row 8 is there. An absent list
        // counts as empty and is reported.
        for (std::uint32_t id : band->NumberIDs.value_or(std::vector<std::uint32_t>()))
            named = named || levels.Entries().Find(id) != nullptr;
        if (!named)
            return "GamePlayCountDataConfig row " + std::to_string(band->ID) + " names no row of NumberLevelDataConfig (\"" +
                   band->NumberStr + "\")";
    }
    return {};
}
