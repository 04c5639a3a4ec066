/*
 * Tests a filled table's rows for values its lookups would mishandle and returns the first problem
 * found, or nothing when the rows pass. The Check overloads walk the rows in GetDataList order, so
 * the tests that compare neighbours depend on that order. Shared helpers hold the rules for
 * ranges, weights and id lists, and their callers pass in the field name to report. A problem
 * carries the row's ID, from which TableCompiler finds the source line. A list that fails to parse
 * becomes a problem too, not an exception.
 */
#include "tools/tablekit/TableChecks.h"

#include <set>

#include "config/ConfigParse.h"

namespace {

using Problem = TableChecks::Problem;

// Rows searched by the range lookup: each range in order, above the previous one, no boundary shared.
template <typename Row, typename Bounds>
std::optional<Problem> CheckRanges(const std::vector<const Row*>& rows, std::string_view minField, Bounds bounds) {
    // Empty until the first row has passed, so that row has no lower neighbour to clear.
    std::optional<std::int64_t> previousMax;
    for (const Row* row : rows) {
        const auto [low, high] = bounds(*row);
        if (low < 0) return Problem{row->ID, minField, "a range starts below 0, which the unsigned range search cannot order"};
        if (low > high) return Problem{row->ID, minField, "the range ends before it starts"};
        // Equality fails too, because both ends belong to the range: after 0 to 10, a row starting
        // at 10 is refused and one starting at 11 passes. Gaps between ranges are allowed.
        if (previousMax && low <= *previousMax)
            return Problem{row->ID, minField, "the range must start above the end of the previous row (" + std::to_string(*previousMax) + ")"};
        previousMax = high;
    }
    return std::nullopt;
}

std::optional<Problem> CheckWeights(std::uint32_t key, std::string_view field, std::span<const std::int32_t> weights) {
    // Summed in 64 bits, so a few large 32-bit weights cannot overflow before the limit is tested.
    std::int64_t total = 0;
    for (std::int32_t weight : weights) {
        if (weight < 0) return Problem{key, field, "weights must not be negative"};
        total += weight;
    }
    // Negative weights have already returned, so a zero total means that every weight is zero, or
    // that there are none.
    if (total == 0) return Problem{key, field, "at least one weight must be positive"};
    if (total > 1'000'000) return Problem{key, field, "the weights add up to more than 1000000"};
    return std::nullopt;
}

std::optional<Problem> CheckIdList(std::uint32_t key, std::string_view field, const std::string& text) {
    // The list is parsed only to validate it and the result is dropped. The ids are not looked up
    // in another table here.
    try {
        if (ConfigParse::ToUintList(text, ':').empty()) return Problem{key, field, "must name at least one row"};
    } catch (const ConfigParseError& error) {
        return Problem{key, field, error.what()};
    }
    return std::nullopt;
}

}  // namespace

std::optional<Problem> TableChecks::Check(const ConstStringDataConfig& table) {
    for (const ConstStringData* row : table.GetDataList()) {
        if (row->CN.empty()) return Problem{row->ID, "CN", "the Chinese text is empty"};
        if (row->EN.empty()) return Problem{row->ID, "EN", "the English text is empty"};
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const NumberLevelDataConfig& table) {
    for (const NumberLevelData* row : table.GetDataList()) {
        // Equal ends are accepted as a band of one score. Unlike CheckRanges, this does not
        // compare a band with its neighbours.
        if (row->ScoreMin > row->ScoreMax) return Problem{row->ID, "ScoreMin", "the band ends before it starts"};
        const std::int32_t weights[] = {row->NumLv_1, row->NumLv_2, row->NumLv_3, row->NumLv_4, row->NumLv_5,
                                        row->NumLv_6, row->NumLv_7, row->NumLv_8, row->NumLv_9, row->NumLv_10};
        // The weights are judged as a set, so a problem in any of the ten is reported under
        // NumLv_1.
        if (auto problem = CheckWeights(row->ID, "NumLv_1", weights)) return problem;
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const ShapeDataConfig& table) {
    for (const ShapeData* row : table.GetDataList()) {
        if (row->ScoreMin > row->ScoreMax) return Problem{row->ID, "ScoreMin", "the band ends before it starts"};
        const std::int32_t weights[] = {row->Shape_1, row->Shape_2, row->Shape_3};
        if (auto problem = CheckWeights(row->ID, "Shape_1", weights)) return problem;
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const GamePlayCountDataConfig& table) {
    const auto& rows = table.GetDataList();
    // Widening both bounds to 64 bits lets one helper serve tables whatever integer type their
    // bounds have.
    if (auto problem = CheckRanges(rows, "MinCount", [](const GamePlayCountData& row) {
            return std::pair<std::int64_t, std::int64_t>(row.MinCount, row.MaxCount);
        }))
        return problem;
    for (const GamePlayCountData* row : rows) {
        if (auto problem = CheckIdList(row->ID, "NumberStr", row->NumberStr)) return problem;
        if (auto problem = CheckIdList(row->ID, "ShapeStr", row->ShapeStr)) return problem;
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const TreeDataConfig& table) {
    std::set<std::int32_t> kinds;
    for (const TreeData* row : table.GetDataList()) {
        if (row->Type < static_cast<int>(BlcokType::Common) || row->Type > static_cast<int>(BlcokType::UltimateBomb))
            return Problem{row->ID, "Type", "not a block kind (1 to 5)"};
        // insert reports false when the kind is already in the set, which catches duplicates even
        // when the rows are not adjacent.
        if (!kinds.insert(row->Type).second) return Problem{row->ID, "Type", "a second row for this kind would never be read"};
        // AllTreeIdx is not the stored text but a derived list, so the record must have been
        // through DeserializeMember before this check. Problems are still reported under the
        // TreeIdx column.
        if (row->AllTreeIdx.empty()) return Problem{row->ID, "TreeIdx", "a kind that plants trees needs at least one index"};
        for (std::int32_t index : row->AllTreeIdx)
            if (index < 0) return Problem{row->ID, "TreeIdx", "tree indexes must not be negative"};
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const PlanetSizeDataConfig& table) {
    std::optional<std::int32_t> previous;
    for (const PlanetSizeData* row : table.GetDataList()) {
        // Strictly ascending: after a score of 100, another 100 is refused as well as 99.
        if (previous && row->Score <= *previous) return Problem{row->ID, "Score", "scores must ascend"};
        // Written as a negated comparison so that NaN fails too: every ordered comparison with NaN
        // is false, and a plain test for below 0 would let it through.
        if (!(row->AddSize >= 0)) return Problem{row->ID, "AddSize", "growth must not be negative"};
        previous = row->Score;
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const PropScoreDataConfig& table) {
    std::optional<std::int32_t> previous;
    for (const PropScoreData* row : table.GetDataList()) {
        // Equal counts are refused as well, so no two rewards share a tree count.
        if (previous && row->TreeNum <= *previous) return Problem{row->ID, "TreeNum", "tree counts must ascend, or the next reward is not the nearest"};
        if (row->PropType != GamePropType::Number && row->PropType != GamePropType::Direction)
            return Problem{row->ID, "pType", "not a prop (0 or 1)"};
        if (row->Num <= 0) return Problem{row->ID, "Num", "a reward gives at least one prop"};
        previous = row->TreeNum;
    }
    return std::nullopt;
}

std::optional<Problem> TableChecks::Check(const PlayerRateDataConfig& table) {
    // The range rules run over the whole table first, so a range problem in a late row is reported
    // before a bad percentage in an early one.
    if (auto problem = CheckRanges(table.GetDataList(), "ScoreMin", [](const PlayerRateData& row) {
            return std::pair<std::int64_t, std::int64_t>(row.ScoreMin, row.ScoreMax);
        }))
        return problem;
    for (const PlayerRateData* row : table.GetDataList())
        if (row->PlayerRate < 0 || row->PlayerRate > 100) return Problem{row->ID, "PlayerRate", "a percentage runs from 0 to 100"};
    return std::nullopt;
}
