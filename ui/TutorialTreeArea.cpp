/*
 * Registers the tutorial screen and the component types of the tutorial and the planet, and builds
 * the planet from its scene template. Registration comes before the build, because templates refer
 * to components by these name strings.
 */
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "progression/GameTreeManager.h"
#include "progression/PlanetVeil.h"
#include "progression/TreeItem.h"
#include "rules/GameData.h"
#include "ui/ScreenAreas.h"
#include "ui/TutorialsUI/TutorialHand.h"
#include "ui/TutorialsUI/TutorialsData.h"
#include "ui/TutorialsUI/TutorialsUI.h"
#include "ui/UIManager_GetUIClass.h"

namespace {
constexpr const char* kScenePlanet = "Scene/Planet";
}

void RegisterTutorialTreeArea() {
    UIManager_GetUIClass::Register<TutorialsUI>();
    engine::ComponentRegistry::Register<GameTreeManager>("GameTreeManager");
    engine::ComponentRegistry::Register<TreeItem>("TreeItem");
    engine::ComponentRegistry::Register<PlanetVeil>("PlanetVeil");
    engine::ComponentRegistry::Register<TutorialsData>("TutorialsData");
    engine::ComponentRegistry::Register<TutorialHand>("TutorialHand");
}

// The template serves twice: its "GameData" section, or an empty object when that is absent, feeds
// GameData, and then the whole template is instantiated under uiRoot.
void BuildTutorialTreeScene(engine::GameObject* uiRoot) {
    auto scene = engine::Resources::Load<engine::Template>(kScenePlanet);
    // A null root is logged with the same text as a template that did not load; in both cases
    // GameData stays untouched.
    if (!scene || !uiRoot) {
        engine::Debug::LogError(std::string(kScenePlanet) + " asset == null pls check the path");
        return;
    }
    // The tree templates first: the manager may plant as soon as it wakes.
    GameData::Instance()->Deserialize(scene->data.value("GameData", nlohmann::json::object()));
    engine::Instantiate(*scene, uiRoot);
}
