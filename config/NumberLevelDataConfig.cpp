/*
 * Picks one score band and draws block levels by its weights. Both public lookups end in
 * DrawBlocks but search differently: one scans the whole table, the other asks _regions about just
 * the rows named by id.
 */
#include "config/NumberLevelDataConfig.h"

#include "engine/Log.h"
#include "rules/GenerateHelper.h"

std::vector<BlockInfo> NumberLevelDataConfig::GetBlockInfoByScore(int score, int count) const {
    const std::vector<const NumberLevelData*>& rows = GetDataList();
    if (rows.empty()) return {};
    // Stands unless a band matches; where bands overlap, the earlier row wins.
    const NumberLevelData* band = rows.back();
    for (const NumberLevelData* row : rows) {
        if (row->ScoreMin <= score && score <= row->ScoreMax) {
            band = row;
            break;
        }
    }
    return DrawBlocks(*band, count);
}

std::optional<std::vector<BlockInfo>> NumberLevelDataConfig::GetBlockInfoByPlayCont(
    int score, int count, const std::vector<std::uint32_t>& numberIDs) const {
    std::vector<const NumberLevelData*> selected;
    for (std::uint32_t id : numberIDs)
        if (const NumberLevelData* row = GetData(id)) selected.push_back(row);
    if (selected.empty()) {
        engine::Debug::LogError("GetBlockInfoByPlayCont error data.Count = 0");
        return std::nullopt;
    }
    // The position indexes selected, not numberIDs, which can be longer because ids without a row
    // were dropped.
    const int position = _regions.RowOf(selected, numberIDs, static_cast<std::uint32_t>(score),
                                        [](const NumberLevelData& row) { return std::pair(row.ScoreMin, row.ScoreMax); });
    return DrawBlocks(position >= 0 ? *selected[position] : *selected.back(), count);
}

std::vector<BlockInfo> NumberLevelDataConfig::DrawBlocks(const NumberLevelData& row, int count) {
    const std::vector<BlcokGenerateWeight> candidates(row.NumberLv.begin(), row.NumberLv.end());
    std::vector<BlockInfo> blocks;
    for (int i = 0; i < count; ++i) {
        const std::vector<BlcokGenerateWeight> pick = GenerateHelper::GetRandomList(candidates, 1);
        // An empty pick adds one default block and ends the drawing, so the result can be shorter
        // than count.
        if (pick.empty()) {
            blocks.emplace_back();
            break;
        }
        blocks.emplace_back(pick.front());
    }
    return blocks;
}
