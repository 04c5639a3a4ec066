/*
 * Keeps the trees standing on a turning planet, sizes the planet by the score and grants rewards
 * by the number of plantings. Init finds the scene nodes, subscribes to the save, score and
 * planting events and starts the turn. A planting places a pooled tree at the planet's present
 * angle, restarts the turn, enforces the cap and then checks the reward table. Score changes, game
 * over and restart all resize through UpdateRadius. SaveData and LoadData store and rebuild the
 * trees, keeping the planting count apart from the number of trees standing.
 */
#include "progression/GameTreeManager.h"

#include <algorithm>
#include <cmath>

#include "board/GameDrawManager.h"
#include "config/ConfigManager.h"
#include "core/GamePools.h"
#include "core/GameRandom.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "rules/GameData.h"

using engine::PlayerPrefs;

namespace {

// t is held to 0..1, so a growth above 1 stops at b and one below 0 at a.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

engine::Vec3 Lerp(engine::Vec3 a, engine::Vec3 b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

// A value that is missing, no array or shorter than two gives the fallback; a missing z becomes 0,
// so [3, 4] reads as (3, 4, 0).
engine::Vec3 ReadVec3(const nlohmann::json& data, const char* key, engine::Vec3 fallback) {
    if (!data.contains(key) || !data[key].is_array() || data[key].size() < 2) return fallback;
    const auto& v = data[key];
    return {v[0].get<float>(), v[1].get<float>(), v.size() > 2 ? v[2].get<float>() : 0.0f};
}

// The format must hold both {0} and {1}: without one, find gives npos and replace throws. The
// number is the tree's place in the saved list, which gives each saved tree its own key.
std::string TreeKey(const char* format, int i) {
    std::string key(format);
    key.replace(key.find("{0}"), 3, GameTreeManager::mainKey);
    key.replace(key.find("{1}"), 3, std::to_string(i));
    return key;
}

std::string CountKey() { return std::string(GameTreeManager::mainKey) + GameTreeManager::countKey; }

float GrowthOfCurrentScore() {
    return ConfigManager::Instance()->PlanetSizeData.GetAddSizeByScore(PlayerData::Instance()->mScore());
}

// A stored angle as a tree can stand at: 0 and values that are no number become 0.01.
float CheckedAngle(float angle) { return std::isfinite(angle) && angle != 0 ? angle : 0.01f; }

}  // namespace

// ---- life ----

void GameTreeManager::Deserialize(const nlohmann::json& data) {
    // A key absent from the data leaves the member's present value, so the data need list only
    // what differs from the defaults.
    radiusMin = data.value("radiusMin", radiusMin);
    radiusMax = data.value("radiusMax", radiusMax);
    LightMin = data.value("LightMin", LightMin);
    LightMax = data.value("LightMax", LightMax);
    curRadius = data.value("curRadius", curRadius);
    changeTime = data.value("changeTime", changeTime);
    RadiusGameOverMin = data.value("RadiusGameOverMin", RadiusGameOverMin);
    RadiusGameOverMax = data.value("RadiusGameOverMax", RadiusGameOverMax);
    GameOverTreeSize = data.value("GameOverTreeSize", GameOverTreeSize);
    testSize = data.value("testSize", testSize);
    TESTTREE = data.value("TESTTREE", TESTTREE);
    layerOrderPlay = data.value("LayerOrderPlay", layerOrderPlay);
    layerOrderGameOver = data.value("LayerOrderGameOver", layerOrderGameOver);
    PlanetPosMin = ReadVec3(data, "PlanetPosMin", PlanetPosMin);
    PlanetPosMax = ReadVec3(data, "PlanetPosMax", PlanetPosMax);
    const engine::Vec3 offset = ReadVec3(data, "NewRecordOffset", {NewRecordOffset.x, NewRecordOffset.y, 0});
    NewRecordOffset = {offset.x, offset.y};
    // Only paths are stored here; the nodes themselves are looked up when Init calls ResolveNodes.
    mPaths.planet = data.value("transPlanet", mPaths.planet);
    mPaths.light = data.value("transLight", mPaths.light);
    mPaths.treeParent = data.value("treeParent", mPaths.treeParent);
    mPaths.gameOverCenter = data.value("GameOverCenter", mPaths.gameOverCenter);
    mPaths.newRecord = data.value("NewRecord", mPaths.newRecord);
    mPaths.veil = data.value("Veil", mPaths.veil);
}

void GameTreeManager::ResolveNodes() {
    // An empty path gives an empty handle, and the code that uses these nodes tests for that, so a
    // scene may leave parts out. The planet is resolved before its animator, which is taken from
    // it.
    auto node = [this](const std::string& path) { return path.empty() ? nullptr : gameObject()->FindChild(path); };
    transPlanet.Reset(node(mPaths.planet));
    transLight.Reset(node(mPaths.light));
    treeParent.Reset(node(mPaths.treeParent));
    GameOverCenter.Reset(node(mPaths.gameOverCenter));
    NewRecord.Reset(node(mPaths.newRecord));
    Veil.Reset(node(mPaths.veil));
    curPlanetAnim.Reset(transPlanet ? transPlanet->GetComponent<engine::Animator>() : nullptr);
    PlanetLayer.Reset(gameObject()->GetComponent<engine::Canvas>());
}

void GameTreeManager::Init() {
    ResolveNodes();
    PlayerData* profile = PlayerData::Instance();
    // The subscriptions are kept in members so that OnDestroy can release them.
    mSave = profile->SaveDataMsg.Add([this] { SaveData(); });
    mScore = profile->eventUpdateScore.Add([this](int score) { OnUpdateCurScore(score); });
    mPlant = GameDrawManager::eventCreatePlant().Add([this](BlcokType type) { CreatePlant(type); });
    NextTree = ConfigManager::Instance()->PropScoreData.GetNextTree(nTreeNum);
    // The planet turns on from where the last run left it, also when no game sets it up (the tutorial),
    // in a short glide that ends with the screens' own entrance.
    PlayRotation(PlayerPrefs::GetFloat(planetRotateKey, 0));
    TurnPlanet(kStartTurnSeconds);
}

void GameTreeManager::Start() { SetNewRecordState(false); }

void GameTreeManager::OnDestroy() {
    // The events outlive this object, so nothing may keep calling into it.
    mSave.Reset();
    mScore.Reset();
    mPlant.Reset();
}

// ---- planting ----

void GameTreeManager::CreatePlant(BlcokType type) {
    const int index = ConfigManager::Instance()->TreeData.GetTreeIdxByBlockType(type);
    // A failed spawn adds no entry to the list; the steps below run all the same.
    if (TreeItem* tree = SpawnTree(index, PlanetAngle())) AllTreeList.emplace_back(tree);
    TurnPlanet(kTurnSeconds);
    // The count goes on even without a tree to show, so the rewards still come.
    nTreeNum = std::min(nTreeNum + 1, kMostTrees);
    // The cap is applied after the new tree is in the list, so that tree counts too. It does not
    // lower nTreeNum: with a cap of 3, a fourth planting leaves three trees standing but raises
    // the count to 4, and rewards go by the count.
    KeepTreeCap();
    TellTreeNum();
    CheckAddProp();
}

// Gives an active tree set to the present radius and the given angle, or null without a parent, a
// template or a pooled object. It does not touch AllTreeList; the caller adds the tree.
TreeItem* GameTreeManager::SpawnTree(int index, float angle) {
    const std::vector<std::shared_ptr<engine::Template>>& templates = GameData::Instance()->AllTree;
    if (!treeParent || templates.empty()) return nullptr;
    // An index outside the templates becomes 0, so a stored index that no longer fits still gives
    // a tree.
    if (index < 0 || static_cast<std::size_t>(index) >= templates.size()) index = 0;
    engine::GameObject* object = GamePools::Instance()->Spawn(templates[index], treeParent.get());
    if (!object) return nullptr;
    // A reused object may already carry its TreeItem; adding one regardless would leave two on it.
    TreeItem* tree = object->GetComponent<TreeItem>();
    if (!tree) tree = object->AddComponent<TreeItem>();
    tree->SetValue(index, curRadius, angle);
    object->SetActive(true);
    return tree;
}

void GameTreeManager::DespawnTree(TreeItem* tree) {
    // Tweens end before the object returns to the pool; one still running would go on changing the
    // tree that next uses the object.
    engine::Tween::Kill(tree->gameObject());
    GamePools::Instance()->Despawn(tree->gameObject());
}

float GameTreeManager::PlanetAngle() const {
    if (!transPlanet) return 0;
    // fmod keeps the sign, so a rotation of -30 becomes 330. A tiny negative plus 360 can round to
    // 360 itself, which the last line turns into 0, keeping the result at 0 or more and below 360.
    float angle = std::fmod(transPlanet->rotation(), 360.0f);
    if (angle < 0) angle += 360.0f;
    return angle >= 360.0f ? 0.0f : angle;
}

void GameTreeManager::KeepTreeCap() {
    // The oldest Common tree makes way; on a planet without one, the oldest tree, so that the planet never
    // holds more than its maximum, which is all a later start rebuilds.
    const std::size_t most = static_cast<std::size_t>(std::max(0, GameData::Instance()->TreeNumMax));
    // Each pass removes exactly one entry, be it a tree or an empty handle at the front, so the
    // loop ends.
    while (AllTreeList.size() > most) {
        if (RemoveOldestCommonTree()) continue;
        if (TreeItem* oldest = AllTreeList.front().get()) DespawnTree(oldest);
        AllTreeList.erase(AllTreeList.begin());
    }
}

bool GameTreeManager::RemoveOldestCommonTree() {
    // Looked up on the first call and kept for later ones.
    if (!TreeTypeCommon) TreeTypeCommon = ConfigManager::Instance()->TreeData.GetAllTreeIdxByBlockType(BlcokType::Common);
    if (TreeTypeCommon->empty()) return false;
    // New trees are appended, so the first match from the front is the oldest. When the tree just
    // planted is the sole Common one, it is the one that goes.
    for (auto it = AllTreeList.begin(); it != AllTreeList.end(); ++it) {
        TreeItem* tree = it->get();
        if (!tree || std::find(TreeTypeCommon->begin(), TreeTypeCommon->end(), tree->TreeIndex()) == TreeTypeCommon->end())
            continue;
        DespawnTree(tree);
        AllTreeList.erase(it);
        return true;
    }
    return false;
}

void GameTreeManager::TellTreeNum() const {
    if (UpdateTreeNum) UpdateTreeNum(nTreeNum);
}

// ---- rewards ----

void GameTreeManager::CheckAddProp() {
    // Every row reached is granted once, in table order, also when two rows share a tree count.
    const std::vector<const PropScoreData*>& rows = ConfigManager::Instance()->PropScoreData.GetDataList();
    // NextTree is the next row to grant, or null past the last one. With rows at 5, 5 and 10, a
    // count of 5 posts the first two and leaves NextTree on the third.
    while (NextTree && nTreeNum >= NextTree->TreeNum) {
        const PropScoreData* due = NextTree;
        auto at = std::find(rows.begin(), rows.end(), due);
        // NextTree moves on before the reward is posted, so a listener that causes another check
        // does not get the same row again.
        NextTree = at != rows.end() && std::next(at) != rows.end() ? *std::next(at) : nullptr;
        PostReward(*due);
    }
}

void GameTreeManager::PostReward(const PropScoreData& reward) {
    // The message carries a copy of the row, so its receivers do not depend on the table's own
    // entry.
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_ADD, {PropScoreData(reward)});
}

// Posts the row found for TESTTREE without changing nTreeNum. NextTree is borrowed to hold that
// row, so it is looked up again from the count afterwards.
void GameTreeManager::AddTree() {
    const PropScoreDataConfig& table = ConfigManager::Instance()->PropScoreData;
    NextTree = table.GetData(TESTTREE);
    if (!NextTree) return;
    PostReward(*NextTree);
    NextTree = table.GetNextTree(nTreeNum);
}

// ---- growth and moves ----

void GameTreeManager::OnUpdateCurScore(int score) {
    const float addsize = ConfigManager::Instance()->PlanetSizeData.GetAddSizeByScore(score);
    // An unchanged growth is skipped, so a score that does not alter the size leaves running
    // tweens undisturbed.
    if (addsize != AddSize) UpdateRadius(addsize, changeTime, 1);
}

void GameTreeManager::SetAddSize() {
    AddSize = testSize;
    UpdateRadius(testSize, 1, 1);
}

// gosize multiplies the radius and the glow, while the position follows addsize alone. With radii
// from 100 to 300, addsize 0.5 and gosize 2, curRadius becomes 200 * 2 = 400. A time of 0 or less
// applies everything to the planet, glow and marker at once.
void GameTreeManager::UpdateRadius(float addsize, float time, float gosize) {
    AddSize = addsize;
    curRadius = Lerp(radiusMin, radiusMax, addsize) * gosize;
    const engine::Vec3 position = Lerp(PlanetPosMin, PlanetPosMax, AddSize);
    const float light = Lerp(LightMin, LightMax, AddSize) * gosize;
    // The offset is a multiple of the radius, so the marker keeps its place relative to the planet
    // at each size.
    const engine::Vec3 recordOffset{NewRecordOffset.x * curRadius, NewRecordOffset.y * curRadius, 0};
    // The glow and the record marker travel with the planet.
    for (engine::GameObject* node : {transPlanet.get(), transLight.get(), NewRecord.get()}) {
        if (!node) continue;
        // Ends earlier tweens, which would otherwise pull the node away from its new target, even
        // one set at once. The scale and size tweens must therefore start after this loop.
        engine::Tween::Kill(node);
        const engine::Vec3 to = node == NewRecord.get() ? position + recordOffset : position;
        if (time > 0) engine::Tween::MoveLocal(node, to, time);
        else node->SetLocalPosition(to);
    }
    if (engine::GameObject* planet = transPlanet.get()) {
        if (time > 0) {
            engine::Tween::Scale(planet, 1.0f, time);
            engine::Tween::Size(planet, {curRadius, curRadius}, time);
        } else {
            planet->SetLocalScale(1.0f);
            planet->SetSize({curRadius, curRadius});
        }
    }
    if (engine::GameObject* glow = transLight.get()) {
        if (time > 0) engine::Tween::Size(glow, {light, light}, time);
        else glow->SetSize({light, light});
    }
    for (const auto& tree : AllTreeList)
        if (tree) tree->UpdateRadius(curRadius, time);
}

void GameTreeManager::DoGameOver() {
    // Growth picks a factor between the two limits: limits of 1 and 2 with a growth of 0.5 give
    // 1.5. AddSize itself stays unchanged, so the game-over size comes from the factor alone.
    const float gosize = Lerp(RadiusGameOverMin, RadiusGameOverMax, AddSize);
    GameData* tuning = GameData::Instance();
    UpdateRadius(AddSize, tuning->TimePlanetGameStart, gosize);
    for (const auto& tree : AllTreeList)
        if (tree) engine::Tween::Scale(tree->gameObject(), GameOverTreeSize, tuning->TimePlanetGameOver);
    if (transPlanet && GameOverCenter) {
        // Started after the growth step, so this move is the one that holds.
        const engine::Vec3 centre = GameOverCenter->position();
        // UpdateRadius has just stored a curRadius that includes gosize, so this offset fits the
        // planet's game-over size.
        const engine::Vec3 recordOffset{NewRecordOffset.x * curRadius, NewRecordOffset.y * curRadius, 0};
        engine::Tween::Move(transPlanet.get(), centre, tuning->TimePlanetGameOver);
        if (transLight) engine::Tween::Move(transLight.get(), centre, tuning->TimePlanetGameOver);
        if (NewRecord) engine::Tween::Move(NewRecord.get(), centre + recordOffset, tuning->TimePlanetGameOver);
    }
    SetGameOverLook(true);
}

void GameTreeManager::DoGameStart() {
    const float time = GameData::Instance()->TimePlanetGameStart;
    // Scales are read before UpdateRadius also acts on the trees, and each tween starts from its
    // recorded value, so the return begins at the size last seen. An empty handle is recorded as 1
    // to keep both lists in step.
    std::vector<float> scales;
    for (const auto& tree : AllTreeList) scales.push_back(tree ? tree->gameObject()->localScale().x : 1.0f);
    // The planet returns to the size of the score: a resumed game keeps the planet it was saved with.
    UpdateRadius(GrowthOfCurrentScore(), time, 1);
    for (std::size_t i = 0; i < AllTreeList.size(); ++i)
        if (TreeItem* tree = AllTreeList[i].get(); tree && scales[i] != 1.0f)
            engine::Tween::Scale(tree->gameObject(), 1.0f, time).From(scales[i]);
    SetGameOverLook(false);
}

void GameTreeManager::SetNewRecordState(bool state) {
    if (NewRecord) NewRecord->SetActive(state);
}

void GameTreeManager::SetGameOverLook(bool gameOver) {
    if (PlanetLayer) PlanetLayer->sortingOrder = gameOver ? layerOrderGameOver : layerOrderPlay;
    if (Veil) Veil->SetActive(!gameOver);
}

void GameTreeManager::PlayRotation(float normalizedTime) {
    if (!curPlanetAnim) return;
    // Whole turns are dropped: 3.25 starts at 0.25 and -0.25 at 0.75. A stored value that is not
    // finite starts at 0.
    const float phase = std::isfinite(normalizedTime) ? normalizedTime - std::floor(normalizedTime) : 0.0f;
    curPlanetAnim->Play(kRotateState, phase);
}

void GameTreeManager::TurnPlanet(float seconds) {
    engine::Animator* planet = curPlanetAnim.get();
    if (!planet) return;
    // A planting during a turn starts it again.
    if (auto turn = mTurn.lock()) turn->Kill();
    planet->speed = kTurnSpeed;
    // Only a weak reference is kept, so this member does not keep a finished tween alive; lock
    // then gives null and there is nothing to kill.
    mTurn = engine::Tween::Number(kTurnSpeed, kCruiseSpeed, seconds, [planet](float speed) { planet->speed = speed; },
                                  gameObject())
                .SetEase(engine::Ease::Linear)
                .weak();
}

float GameTreeManager::TurnFrameRate() const {
    const engine::Animator* planet = curPlanetAnim.get();
    const auto clip = planet && planet->controller ? planet->controller->Find(kRotateState) : nullptr;
    // Without a clip of positive length or a planet there is no speed to measure, and the rate is
    // 0.
    if (!clip || clip->length <= 0 || !transPlanet) return 0;
    // One clip is one whole turn; the tree tops are what moves fastest.
    const float radiansPerSecond = 360 * engine::kDegToRad / clip->length * std::abs(planet->speed);
    // Half the planet's width plus kTreeReach is the distance from the centre to the tree tops,
    // brought to its displayed scale.
    const float reach = (transPlanet->size().x * 0.5f + kTreeReach) * std::abs(transPlanet->lossyScale().x);
    const float pixelsPerSecond = radiansPerSecond * reach * engine::Camera::scale();
    // One step for each kPixelsPerFrame of travel: at 60 pixels a second and 2 pixels a step, the
    // rate would be 30. targetFrameRate must be at least 1, since clamp needs its limits in order.
    const float rate = std::clamp(pixelsPerSecond / kPixelsPerFrame, 1.0f, static_cast<float>(engine::Application::targetFrameRate));
    const bool away = engine::Input::secondsSinceInput() >= engine::Animator::kRestAfterSeconds;
    // The cap for an idle player only lowers the rate; a turn already slower keeps its own.
    return away ? std::min(rate, kAwayStepsPerSecond) : rate;
}

void GameTreeManager::Update() {
    // Left alone, the slow turn needs only a few frames a second: the frame loop sleeps between them.
    if (engine::Animator* planet = curPlanetAnim.get()) planet->frameRate = TurnFrameRate();
}

// ---- game set-up ----

void GameTreeManager::ResumeInitTree(int count) {
    // -1 restores the stored planting count and trees; other values replace the count and say how
    // many trees are wanted.
    if (count == -1) {
        LoadData();
        return;
    }
    // Set before the call, because LoadData(int) reports this count and picks the next reward by
    // it but does not set it.
    nTreeNum = std::max(0, count);
    LoadData(nTreeNum);
}

void GameTreeManager::ClearAllTree() {
    for (const auto& tree : AllTreeList)
        if (tree) DespawnTree(tree.get());
    AllTreeList.clear();
    // nTreeNum is left alone here; LoadData looks the row up again from the count once the trees
    // stand.
    NextTree = ConfigManager::Instance()->PropScoreData.GetNextTree(0);
}

// ---- store ----

void GameTreeManager::SaveData() {
    PlayerPrefs::SetInt(treeNumKey, nTreeNum);
    int i = 0;
    for (const auto& tree : AllTreeList) {
        // Empty handles take no number, so the saved keys run from 0 without gaps.
        if (!tree) continue;
        PlayerPrefs::SetInt(TreeKey(typeKey, i), tree->TreeIndex());
        PlayerPrefs::SetFloat(TreeKey(curAngleKey, i), tree->CurAngle());
        ++i;
    }
    // The count marks where this save ends. After a save of five trees, one of three leaves
    // entries 3 and 4 in the store, and this value keeps them from being read.
    PlayerPrefs::SetInt(CountKey(), i);
    PlayerPrefs::SetFloat(planetRotateKey, curPlanetAnim ? curPlanetAnim->normalizedTime() : 0.0f);
    PlayerPrefs::SetFloat(addSizeKey, AddSize);
}

void GameTreeManager::LoadData() {
    const int count = PlayerPrefs::GetInt(CountKey(), 0);
    const int most = std::max(0, GameData::Instance()->TreeNumMax);
    if (count < 0 || count > most)
        engine::Debug::LogError("LoadData " + CountKey() + " error value = " + std::to_string(count) + ", " +
                                std::to_string(std::clamp(count, 0, most)) + " trees are rebuilt");
    // Stored apart from the number of trees, which the cap holds down; restoring from that number
    // instead could grant rewards a second time.
    const int stored = PlayerPrefs::GetInt(treeNumKey, 0);
    nTreeNum = std::clamp(stored, 0, kMostTrees);
    if (nTreeNum != stored) engine::Debug::LogError(std::string("LoadData ") + treeNumKey + " error value = " + std::to_string(stored));
    // Only a negative count is corrected here; the upper limit is applied in LoadData(int).
    LoadData(std::max(0, count));
}

void GameTreeManager::LoadData(int count) {
    ClearAllTree();
    PlayRotation(PlayerPrefs::GetFloat(planetRotateKey, 0));
    const int wanted = std::clamp(count, 0, GameData::Instance()->TreeNumMax);
    // Only entries the last save wrote are this planet's; older ones beyond them belong to no game.
    const int rebuilt = std::min(wanted, std::max(0, PlayerPrefs::GetInt(CountKey(), 0)));
    for (int i = 0; i < rebuilt; ++i) {
        // A missing entry falls back to index 1 and a small angle.
        const int index = PlayerPrefs::GetInt(TreeKey(typeKey, i), 1);
        const float angle = CheckedAngle(PlayerPrefs::GetFloat(TreeKey(curAngleKey, i), 0.01f));
        if (TreeItem* tree = SpawnTree(index, angle)) AllTreeList.emplace_back(tree);
    }
    // Trees granted beyond the saved ones grow afresh, spread evenly around the planet.
    const int fresh = wanted - rebuilt;
    const float start = GameRandom::ViewValue() * 360.0f;
    for (int k = 0; k < fresh; ++k) {
        const int index = ConfigManager::Instance()->TreeData.GetTreeIdxByBlockType(BlcokType::Common);
        // With three fresh trees and a start of 300, the angles are 300, 60 and 180, fmod wrapping
        // those past 360. When fresh is 0 the loop does not run, so there is no division by zero.
        const float angle = CheckedAngle(std::fmod(start + 360.0f * static_cast<float>(k) / static_cast<float>(fresh), 360.0f));
        if (TreeItem* tree = SpawnTree(index, angle)) AllTreeList.emplace_back(tree);
    }
    TellTreeNum();
    NextTree = ConfigManager::Instance()->PropScoreData.GetNextTree(nTreeNum);
    SetGameOverLook(false);
    // Comes last and takes no time: the trees above were spawned with whatever curRadius held
    // before, and this gives them the radius that belongs to the score.
    UpdateRadius(GrowthOfCurrentScore(), 0, 1);
}
