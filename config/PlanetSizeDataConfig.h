#pragma once
#include <string_view>

#include "config/ConfigBase.h"
#include "config/PlanetSizeData.h"

// The planet's growth by score.
class PlanetSizeDataConfig : public ConfigBase<PlanetSizeData> {
public:
    static constexpr std::string_view kTypeName = "PlanetSizeDataConfig";

    PlanetSizeDataConfig() : ConfigBase(kTypeName) {}

    // The AddSize of the last row whose Score the score has reached; the last row's when the score reaches
    // every row or not even the first; 0 for an empty table.
    float GetAddSizeByScore(int score) const;
};
