#include "app/SavedGameResources.h"

#include <utility>

#include "engine/Assets.h"

namespace savedgameresources {
namespace {

constexpr const char* kBoardScene = "Scene/Board";
constexpr const char* kPlanetScene = "Scene/Planet";

// The member of a JSON object, or null when there is none (or the value is no object).
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// A template by resource path; with a component named, its root must carry that component, which the game
// builds on it.
std::string TemplateFault(const std::string& path, const char* component) {
    const auto asset = engine::Resources::Load<engine::Template>(path);
    if (!asset) return path + ".json cannot be read";
    if (!component) return {};
    if (const nlohmann::json* components = Member(asset->data, "components"); components && components->is_array())
        for (const nlohmann::json& entry : *components)
            if (const nlohmann::json* type = Member(entry, "type"); type && *type == component) return {};
    return path + ".json has no " + component;
}

// The tuning values a scene template carries (an empty object when it has none).
const nlohmann::json& TuningOf(const engine::Template& scene) {
    static const nlohmann::json kNone = nlohmann::json::object();
    const nlohmann::json* data = Member(scene.data, "GameData");
    return data ? *data : kNone;
}

std::string NamedTemplateFault(const nlohmann::json& data, const char* scene, const char* key, const char* component) {
    const nlohmann::json* path = Member(data, key);
    if (!path || !path->is_string() || path->get<std::string>().empty()) return std::string(scene) + ".json names no " + key;
    return TemplateFault(path->get<std::string>(), component);
}

}  // namespace

std::string FirstFault() {
    const auto board = engine::Resources::Load<engine::Template>(kBoardScene);
    if (!board) return std::string(kBoardScene) + ".json cannot be read";
    for (const auto& [key, component] : {std::pair{"MapBgItem", "LevelTile"}, std::pair{"BlockTileItem", "BlockTile"}})
        if (std::string fault = NamedTemplateFault(TuningOf(*board), kBoardScene, key, component); !fault.empty()) return fault;
    const auto planet = engine::Resources::Load<engine::Template>(kPlanetScene);
    if (!planet) return std::string(kPlanetScene) + ".json cannot be read";
    const nlohmann::json* trees = Member(TuningOf(*planet), "AllTree");
    if (!trees || !trees->is_array() || trees->empty()) return std::string(kPlanetScene) + ".json names no AllTree";
    for (const nlohmann::json& path : *trees) {
        if (!path.is_string() || path.get<std::string>().empty()) return std::string(kPlanetScene) + ".json names an empty tree";
        if (std::string fault = TemplateFault(path.get<std::string>(), nullptr); !fault.empty()) return fault;
    }
    return {};
}

}  // namespace savedgameresources
