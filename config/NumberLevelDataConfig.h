#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "config/ConfigBase.h"
#include "config/NumberLevelData.h"
#include "config/RangeRegions.h"
#include "rules/BlockInfo.h"

// The level weights of new blocks by score band.
class NumberLevelDataConfig : public ConfigBase<NumberLevelData> {
public:
    static constexpr std::string_view kTypeName = "NumberLevelDataConfig";

    NumberLevelDataConfig() : ConfigBase(kTypeName) {}

    // `count` Common blocks, each level drawn on its own from the first band holding the score (the last
    // band when none does).
    std::vector<BlockInfo> GetBlockInfoByScore(int score, int count) const;
    // As GetBlockInfoByScore, among the bands named by `numberIDs` only; null when none of them exists.
    std::optional<std::vector<BlockInfo>> GetBlockInfoByPlayCont(int score, int count,
                                                                 const std::vector<std::uint32_t>& numberIDs) const;

private:
    static std::vector<BlockInfo> DrawBlocks(const NumberLevelData& row, int count);

    mutable RangeRegions _regions;
};
