#include "rules/GameData.h"

void GameData::Deserialize(const nlohmann::json& data) {
    RemainWidthScale = data.value("RemainWidthScale", RemainWidthScale);
    RemainHeightScale = data.value("RemainHeightScale", RemainHeightScale);
    GridSize = data.value("GridSize", GridSize);
    MaxGridSize = data.value("MaxGridSize", MaxGridSize);
    MaskSize = data.value("MaskSize", MaskSize);
    BombCirLevel = data.value("BombCirLevel", BombCirLevel);
    BombVerHorCount = data.value("BombVerHorCount", BombVerHorCount);
    TimeComposeWaitUp = data.value("TimeComposeWaitUp", TimeComposeWaitUp);
    TimeComposeWaitAmazing = data.value("TimeComposeWaitAmazing", TimeComposeWaitAmazing);
    TimeCreateWait = data.value("TimeCreateWait", TimeCreateWait);
    ComboCountAmazing = data.value("ComboCountAmazing", ComboCountAmazing);
    BaseRecored = data.value("BaseRecored", BaseRecored);
    TimeBlockIn = data.value("TimeBlockIn", TimeBlockIn);
    TimeBlockOut = data.value("TimeBlockOut", TimeBlockOut);
    TimePlanetGameOver = data.value("TimePlanetGameOver", TimePlanetGameOver);
    TimePlanetGameStart = data.value("TimePlanetGameStart", TimePlanetGameStart);
    PropBaseNum = data.value("PropBaseNum", PropBaseNum);
    PropAdNum = data.value("PropAdNum", PropAdNum);
    ReplayRate = data.value("ReplayRate", ReplayRate);
    PropDirectionInterval = data.value("PropDirectionInterval", PropDirectionInterval);
    TreeNumMax = data.value("TreeNumMax", TreeNumMax);
}
