/*
 * Fills the eight tables one after another, each from its own resource file. A table that fails is
 * logged and assigned empty, so the ones after it still load.
 */
#include "config/ConfigManager.h"

#include "config/ConfigLoadTool.h"

void ConfigManager::LoadConfig() {
    ConstStringData = ConfigLoadTool::LoadConfig<ConstStringDataConfig>();
    NumberLevelData = ConfigLoadTool::LoadConfig<NumberLevelDataConfig>();
    ShapeData = ConfigLoadTool::LoadConfig<ShapeDataConfig>();
    PlayerCountData = ConfigLoadTool::LoadConfig<GamePlayCountDataConfig>();
    TreeData = ConfigLoadTool::LoadConfig<TreeDataConfig>();
    PlanetSizeData = ConfigLoadTool::LoadConfig<PlanetSizeDataConfig>();
    PropScoreData = ConfigLoadTool::LoadConfig<PropScoreDataConfig>();
    PlayerRateData = ConfigLoadTool::LoadConfig<PlayerRateDataConfig>();
}
