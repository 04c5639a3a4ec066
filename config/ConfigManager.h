#pragma once
#include "config/ConstStringDataConfig.h"
#include "config/GamePlayCountDataConfig.h"
#include "config/NumberLevelDataConfig.h"
#include "config/PlanetSizeDataConfig.h"
#include "config/PlayerRateDataConfig.h"
#include "config/PropScoreDataConfig.h"
#include "config/ShapeDataConfig.h"
#include "config/TreeDataConfig.h"
#include "core/Singleton.h"

// Holds the eight tables; every subsystem reads them through its instance. The tables are empty until
// LoadConfig, and a table whose file fails to load stays empty.
class ConfigManager : public Singleton<ConfigManager> {
public:
    ConstStringDataConfig ConstStringData;
    NumberLevelDataConfig NumberLevelData;
    ShapeDataConfig ShapeData;
    GamePlayCountDataConfig PlayerCountData;
    TreeDataConfig TreeData;
    PlanetSizeDataConfig PlanetSizeData;
    PropScoreDataConfig PropScoreData;
    PlayerRateDataConfig PlayerRateData;

    // Loads every table from "Config/", in field order.
    void LoadConfig();

private:
    friend class Singleton<ConfigManager>;
    ConfigManager() = default;
};
