/*
 * Fills the tuning numbers and the board view's templates, pictures and tints from one JSON
 * object. A key that the object lacks leaves its field as it was, so the data need list just the
 * values that differ from the defaults. Assets are loaded on the spot by path, and a list that is
 * present replaces the old one whole, slot for slot.
 */
#include "rules/GameData.h"

#include "engine/Graphic.h"
#include "engine/Log.h"

namespace {

// A template or picture named by resource path; a missing one is logged and left empty.
template <typename T>
std::shared_ptr<T> LoadByPath(const nlohmann::json& path) {
    // An entry that is no string, or an empty one, gives null without a log line; a path that
    // fails to load is logged.
    if (!path.is_string() || path.get<std::string>().empty()) return nullptr;
    auto asset = engine::Resources::Load<T>(path.get<std::string>());
    if (!asset) engine::Debug::LogError(path.get<std::string>() + " asset == null pls check the path");
    return asset;
}

template <typename T>
void ReadAsset(const nlohmann::json& data, const char* key, std::shared_ptr<T>& field) {
    // A key that is present but empty or unloadable sets the field to null; an absent key keeps
    // the earlier value.
    if (data.contains(key)) field = LoadByPath<T>(data[key]);
}

// A list of paths keeps its positions: an empty or missing entry stays an empty slot.
template <typename T>
void ReadAssetList(const nlohmann::json& data, const char* key, std::vector<std::shared_ptr<T>>& field) {
    if (!data.contains(key) || !data[key].is_array()) return;
    field.clear();
    // Null results are pushed too. SprNumber is read at level - 1, so dropping a missing second
    // path would show the level 3 picture for level 2.
    for (const auto& path : data[key]) field.push_back(LoadByPath<T>(path));
}

}  // namespace

void GameData::Deserialize(const nlohmann::json& data) {
    // The field's own value is the fallback for an absent key. A key that is present with a value
    // of the wrong type, null included, throws instead of falling back.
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

    ReadAsset(data, "MapBgItem", MapBgItem);
    ReadAsset(data, "BlockTileItem", BlockTileItem);
    ReadAsset(data, "EffBoomCompose", EffBoomCompose);
    ReadAsset(data, "EffBoomTarget", EffBoomTarget);
    ReadAsset(data, "EffBoomBlock", EffBoomBlock);
    ReadAsset(data, "EffBoomDirHor", EffBoomDirHor);
    ReadAsset(data, "EffBoomDirVer", EffBoomDirVer);
    ReadAsset(data, "EffNerRecord", EffNerRecord);
    ReadAsset(data, "ComboItem", ComboItem);
    ReadAsset(data, "ScoreItem", ScoreItem);
    ReadAssetList(data, "SprNumber", SprNumber);
    ReadAssetList(data, "EffNumber", EffNumber);
    ReadAssetList(data, "AllTree", AllTree);
    if (data.contains("MatBox") && data["MatBox"].is_array()) {
        MatBox.clear();
        // Each entry gives one tint, so level 3 stays at MatBox[2].
        for (const auto& hex : data["MatBox"]) MatBox.push_back(engine::ColorFromJson(hex, engine::Color::White()));
    }
}
