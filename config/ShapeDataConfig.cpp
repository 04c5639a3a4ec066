/*
 * Chooses a new piece's shape in two steps: find a score band, then make one weighted draw among
 * its shapes. One lookup scans the whole table and the other searches the rows named by ids, and
 * both end in DrawShape. A missing band or an emptied candidate list gives One instead of failing.
 */
#include "config/ShapeDataConfig.h"

#include <algorithm>

#include "engine/Log.h"
#include "rules/GenerateHelper.h"

ShapeType ShapeDataConfig::GetShapeByScore(int score, std::span<const ShapeType> noShapeType) const {
    const std::vector<const ShapeData*>& rows = GetDataList();
    if (rows.empty()) return ShapeType::One;
    // With ScoreMax 9, 19 and 29, score 12 takes the second row and score 40 keeps the last.
    const ShapeData* band = rows.back();
    for (const ShapeData* row : rows) {
        if (row->ScoreMax >= score) {
            band = row;
            break;
        }
    }
    return DrawShape(*band, noShapeType);
}

ShapeType ShapeDataConfig::GetShapeByCount(int score, const std::vector<std::uint32_t>& ids,
                                           std::span<const ShapeType> noShapeType) const {
    std::vector<const ShapeData*> selected;
    for (std::uint32_t id : ids)
        if (const ShapeData* row = GetData(id)) selected.push_back(row);
    if (selected.empty()) {
        engine::Debug::LogError("GetBlockInfoByPlayCont error data.Count = 0");
        return ShapeType::One;
    }
    const int position = _regions.RowOf(selected, ids, static_cast<std::uint32_t>(score),
                                        [](const ShapeData& row) { return std::pair(row.ScoreMin, row.ScoreMax); });
    // A position of -1 also covers scores below the first band, which then draw from the last
    // selected row.
    return DrawShape(position >= 0 ? *selected[position] : *selected.back(), noShapeType);
}

ShapeType ShapeDataConfig::DrawShape(const ShapeData& row, std::span<const ShapeType> noShapeType) {
    std::vector<ShapeWeight> candidates(row.Shape.begin(), row.Shape.end());
    for (ShapeType excluded : noShapeType) {
        // Searches from the back and drops one entry per exclusion; next(last).base() is the
        // forward iterator to the element the reverse iterator names.
        auto last = std::find_if(candidates.rbegin(), candidates.rend(),
                                 [excluded](const ShapeWeight& candidate) { return candidate.mType == excluded; });
        if (last != candidates.rend()) candidates.erase(std::next(last).base());
    }
    if (candidates.empty()) return ShapeType::One;
    const std::vector<ShapeWeight> pick = GenerateHelper::GetRandomList(candidates, 1);
    return pick.empty() ? ShapeType::One : pick.front().mType;
}
