#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/MonoSingleton.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "progression/TreeItem.h"
#include "rules/BlockTypes.h"

class PropScoreData;

// The planet above the board: the trees planted by merges, its growth with the score, and the props earned
// at tree milestones. Sits on the planet scene's root; its nodes are named there by path.
class GameTreeManager : public MonoSingleton<GameTreeManager> {
public:
    // Store keys: "MapTree_" + i + "_TypeIdx" / "_CurAngle" per tree, "MapTree_Count", and the rest as they stand.
    static constexpr const char* mainKey = "MapTree_";
    static constexpr const char* typeKey = "{0}{1}_TypeIdx";
    static constexpr const char* curAngleKey = "{0}{1}_CurAngle";
    static constexpr const char* countKey = "Count";
    static constexpr const char* planetRotateKey = "PlanetRotate";
    static constexpr const char* addSizeKey = "AddSize";
    static constexpr const char* treeNumKey = "treeNumKey";
    // The highest tree count: one more planting can never wrap it round.
    static constexpr int kMostTrees = std::numeric_limits<int>::max() - 1;
    // The planet's rotation state; it turns without end at kCruiseSpeed, and each tree planted hurries it a little.
    static constexpr const char* kRotateState = "PlanetRotate";
    // A planting sets the rotation going at kTurnSpeed, slowing to kCruiseSpeed over kTurnSeconds: about
    // 12 degrees beyond the cruise, so the new tree moves off the top.
    static constexpr float kCruiseSpeed = 1, kTurnSpeed = 5, kTurnSeconds = 1.5f;
    // The glide at start-up, from the saved phase.
    static constexpr float kStartTurnSeconds = 0.5f;
    // How far the tree tops reach beyond the planet's surface, in screen-layer units, and how far (in window
    // pixels) they may move from one frame to the next: the turn is drawn at the rate that keeps to it.
    static constexpr float kTreeReach = 110, kPixelsPerFrame = 2;
    // Once the player has been away as long as the decorative loops wait before they rest, the turn goes on
    // in steps this many a second (a few degrees each): still visibly turning, and the window sleeps between.
    static constexpr float kAwayStepsPerSecond = 0.5f;

    // Planted trees, oldest first.
    std::vector<engine::Handle<TreeItem>> AllTreeList;
    // Plays the rotation of the planet.
    engine::Handle<engine::Animator> curPlanetAnim;
    // The planet: its size, local position and rotation carry the growth and the turning.
    engine::Handle<engine::GameObject> transPlanet;
    // Planet diameter and glow size at growth 0 and 1, in canvas units.
    float radiusMin = 724, radiusMax = 1240;
    float LightMin = 1191, LightMax = 2025;
    // Current planet diameter and growth factor (0 to 1).
    float curRadius = 724;
    float AddSize = 0;
    // Planet local position at growth 0 and 1.
    engine::Vec3 PlanetPosMin, PlanetPosMax;
    // Seconds of a growth step during play.
    float changeTime = 1;
    // Parent of the trees; a child of the planet, so it turns with it.
    engine::Handle<engine::GameObject> treeParent;
    // The glow behind the planet; it follows the planet.
    engine::Handle<engine::GameObject> transLight;
    // The next prop reward due, or null.
    const PropScoreData* NextTree = nullptr;
    // Trees planted in this game (the number the HUD shows).
    int nTreeNum = 0;
    // Told the new tree count; set by the HUD.
    std::function<void(int)> UpdateTreeNum;
    // Template indexes of the Common block kind's trees, fetched once.
    std::optional<std::vector<std::int32_t>> TreeTypeCommon;
    // Prop-table row used by the test operation AddTree.
    std::uint32_t TESTTREE = 1;
    // Where the planet goes at game over.
    engine::Handle<engine::GameObject> GameOverCenter;
    // Planet shrink factor at game over for growth 0 and 1, and the trees' scale then.
    float RadiusGameOverMin = 0.56f, RadiusGameOverMax = 0.37f;
    float GameOverTreeSize = 0.41f;
    // Growth used by the test operation SetAddSize.
    float testSize = 1;
    // The new-record marker; it follows the planet, offset by NewRecordOffset times the planet's size.
    engine::Handle<engine::GameObject> NewRecord;
    engine::Vec2 NewRecordOffset{0, -0.3f};
    // The planet's own screen layer: behind the board during play, in front of it at game over.
    engine::Handle<engine::Canvas> PlanetLayer;
    int layerOrderPlay = -5, layerOrderGameOver = 5;
    // Hides the planet behind the board during play.
    engine::Handle<engine::GameObject> Veil;

    // Plants one tree for a finished merge or blast of that block kind.
    void CreatePlant(BlcokType type);
    // Grows or shrinks the planet to the growth of the score, over changeTime; nothing when the growth is unchanged.
    void OnUpdateCurScore(int score);
    // Rebuilds the planet for a game set-up: -1 restores the saved trees, otherwise the game starts with count trees.
    void ResumeInitTree(int count);
    // Removes every tree; the next reward is the first one.
    void ClearAllTree();
    // Brings the planet back from its game-over place to the size of the score, and the trees to full size.
    void DoGameStart();
    // Shrinks the planet and its trees and moves it to GameOverCenter, in front of the board.
    void DoGameOver();
    // Shows or hides the new-record marker.
    void SetNewRecordState(bool state);
    int GetTreeNum() const { return nTreeNum; }

    // Writes the trees, the count and the rotation phase.
    void SaveData();
    // Restores the saved game's trees and count.
    void LoadData();
    // Rebuilds count trees: the saved entries first, the rest planted afresh around the planet.
    void LoadData(int count);
    // Test hook: posts the reward of prop row TESTTREE and moves the next reward on.
    void AddTree();
    // Test hook: grows the planet to testSize over a second.
    void SetAddSize();
    // Sets the growth and sizes the planet, its glow and its trees over time seconds (0: at once);
    // gosize scales the planet (1 during play, smaller at game over).
    void UpdateRadius(float addsize, float time, float gosize);

    void Init() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    // The tree from template index at angle, placed on the surface; null when no tree can be made.
    TreeItem* SpawnTree(int index, float angle);
    void DespawnTree(TreeItem* tree);
    // The planet's z rotation in degrees, 0 to 360.
    float PlanetAngle() const;
    void CheckAddProp();
    // Posts the reward of a prop row.
    void PostReward(const PropScoreData& reward);
    // Removes trees until the planet holds at most GameData::TreeNumMax.
    void KeepTreeCap();
    // Removes the oldest tree of the Common block kind; false when there is none.
    bool RemoveOldestCommonTree();
    void PlayRotation(float normalizedTime);
    // Sets the planet turning, gliding to rest over the seconds given.
    void TurnPlanet(float seconds);
    // Frames a second the turn needs at the planet's size and speed in this window.
    float TurnFrameRate() const;
    // In front of the board and unveiled at game over, behind it and veiled during play.
    void SetGameOverLook(bool gameOver);
    void TellTreeNum() const;
    // Resolves the nodes named in the scene data.
    void ResolveNodes();

    struct NodePaths {
        std::string planet, light, treeParent, gameOverCenter, newRecord, veil;
    } mPaths;
    Subscription mSave, mPlant, mScore;
    std::weak_ptr<engine::Tween> mTurn;
};
