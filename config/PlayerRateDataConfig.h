#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/PlayerRateData.h"
#include "config/RangeRegions.h"

// The player-rate bands of the game-over screen.
class PlayerRateDataConfig : public ConfigBase<PlayerRateData> {
public:
    static constexpr std::string_view kTypeName = "PlayerRateDataConfig";

    PlayerRateDataConfig() : ConfigBase(kTypeName) {}

    // The band of a score: the first row for 0 or less, the last above every band, the lower band in a gap;
    // null only for an empty table.
    const PlayerRateData* GetPlayerRateByScore(int score) const;

private:
    mutable RangeRegions _regions;
};
