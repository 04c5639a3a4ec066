#pragma once
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Assets.h"

// The tuning numbers of the game, set on a scene object (the constructor values are the defaults),
// and the templates and pictures the board view is built from.
class GameData : public MonoSingleton<GameData> {
public:
    float RemainWidthScale = 0.1f;
    float RemainHeightScale = 0.5f;
    int GridSize = 100;
    int MaxGridSize = 100;
    int MaskSize = 500;
    int BombCirLevel = 5;
    int BombVerHorCount = 5;
    float TimeComposeWaitUp = 0.2f;
    float TimeComposeWaitAmazing = 0.2f;
    float TimeCreateWait = 0.5f;
    int ComboCountAmazing = 4;
    int BaseRecored = 200;
    float TimeBlockIn = 0.2f;
    float TimeBlockOut = 0.2f;
    float TimePlanetGameOver = 0.5f;
    float TimePlanetGameStart = 0.5f;
    int PropBaseNum = 1;
    int PropAdNum = 1;
    float ReplayRate = 0.6f;
    float PropDirectionInterval = 0.5f;
    int TreeNumMax = 800;

    void Deserialize(const nlohmann::json& data) override;
};
