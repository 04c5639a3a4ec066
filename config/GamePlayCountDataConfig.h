#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/GamePlayCountData.h"
#include "config/RangeRegions.h"

// The play-count bands that choose the level and shape bands.
class GamePlayCountDataConfig : public ConfigBase<GamePlayCountData> {
public:
    static constexpr std::string_view kTypeName = "GamePlayCountDataConfig";

    GamePlayCountDataConfig() : ConfigBase(kTypeName) {}

    // The band of a play count: the first row for a negative count, the last above every band, the lower
    // band in a gap; null only for an empty table.
    const GamePlayCountData* GetDataByCount(int count) const;

private:
    mutable RangeRegions _regions;
};
