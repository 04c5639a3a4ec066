#pragma once
#include <memory>
#include <vector>

#include "core/MonoSingleton.h"
#include "engine/Assets.h"
#include "engine/Handle.h"
#include "engine/Math.h"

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

    // The node under a screen layer that the board is drawn on; its layer's size drives the layout.
    engine::Handle<engine::GameObject> MapRoot;
    // Parent of the cell objects, and the cell template.
    engine::Handle<engine::GameObject> MapBgParent;
    std::shared_ptr<engine::Template> MapBgItem;
    // Parent of the block views standing on cells, and the block-view template.
    engine::Handle<engine::GameObject> BlockTileParent;
    std::shared_ptr<engine::Template> BlockTileItem;
    // Parent of the short-lived copies and effects of merges and blasts.
    engine::Handle<engine::GameObject> ComposeParent;
    // Effects of merges and blasts.
    std::shared_ptr<engine::Template> EffBoomCompose;
    std::shared_ptr<engine::Template> EffBoomTarget;
    std::shared_ptr<engine::Template> EffBoomBlock;
    std::shared_ptr<engine::Template> EffBoomDirHor;
    std::shared_ptr<engine::Template> EffBoomDirVer;
    std::shared_ptr<engine::Template> EffNerRecord;
    // Pop-up templates of the HUD.
    std::shared_ptr<engine::Template> ComboItem;
    std::shared_ptr<engine::Template> ScoreItem;
    // Effect tint by block level (entry level - 1).
    std::vector<engine::Color> MatBox;
    // Number picture of a common block by level (entry level - 1).
    std::vector<std::shared_ptr<engine::Sprite>> SprNumber;
    // Look of a special block by the kind's numeric value (entries 2..5).
    std::vector<std::shared_ptr<engine::Template>> EffNumber;
    // The tree templates the planet grows, by the tree table's template index.
    std::vector<std::shared_ptr<engine::Template>> AllTree;

    // Reads the tuning numbers, and the templates and pictures by resource path.
    void Deserialize(const nlohmann::json& data) override;
};
