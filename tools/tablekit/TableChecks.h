#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ConstStringDataConfig.h"
#include "config/GamePlayCountDataConfig.h"
#include "config/NumberLevelDataConfig.h"
#include "config/PlanetSizeDataConfig.h"
#include "config/PlayerRateDataConfig.h"
#include "config/PropScoreDataConfig.h"
#include "config/ShapeDataConfig.h"
#include "config/TestConfigDataConfig.h"
#include "config/TreeDataConfig.h"

// What each table must hold for its lookups to answer as intended: ranges in ascending order without shared
// boundaries, rewards in ascending tree counts, a tree index for every planting kind, and so on.
class TableChecks {
public:
    // The first fault found: the record's key, the field at fault and what is wrong.
    struct Problem {
        std::uint32_t key;
        std::string_view field;
        std::string message;
    };

    static std::optional<Problem> Check(const ConstStringDataConfig& table);
    static std::optional<Problem> Check(const NumberLevelDataConfig& table);
    static std::optional<Problem> Check(const ShapeDataConfig& table);
    static std::optional<Problem> Check(const GamePlayCountDataConfig& table);
    static std::optional<Problem> Check(const TreeDataConfig& table);
    static std::optional<Problem> Check(const PlanetSizeDataConfig& table);
    static std::optional<Problem> Check(const PropScoreDataConfig& table);
    static std::optional<Problem> Check(const PlayerRateDataConfig& table);
    // The sample table has no lookup to keep right.
    static std::optional<Problem> Check(const TestConfigDataConfig&) { return std::nullopt; }
};
