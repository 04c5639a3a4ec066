#include "game/GameScene.h"

#include "board/BoardComponents.h"
#include "board/BoardScene.h"
#include "board/ChangeBGColor.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "core/AllocationStats.h"
#include "core/FPS.h"
#include "core/GamePools.h"
#include "core/LocalizationLanguage.h"
#include "core/PlayerData.h"
#include "core/ResourceManager.h"
#include "core/ScreenDebug.h"
#include "engine/Assets.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "game/Main.h"
#include "platform/SoundManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "ui/KeyboardPlay.h"
#include "ui/ScreenAreas.h"

namespace {

constexpr engine::Vec2 kFullScreen{engine::Camera::kCanvasWidth, engine::Camera::kCanvasHeight};

engine::GameObject* AddLayer(engine::GameObject* parent, const char* name, int sortingOrder) {
    engine::GameObject* layer = engine::GameObject::Create(name, parent);
    layer->SetLayer("UI");
    layer->SetSize(kFullScreen);
    auto* canvas = layer->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->overrideSorting = true;
    return layer;
}

engine::GameObject* BuildUIRoot() {
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    root->SetLayer("UI");
    root->SetSize(kFullScreen);
    root->AddComponent<engine::Canvas>();
    // Drawn first, beneath every layer, so the window is never bare.
    engine::GameObject* background = AddLayer(root, "Background", -10);
    auto* image = background->AddComponent<engine::Image>();
    image->raycastTarget = false;
    image->sprite = engine::Resources::LoadNamed<engine::Sprite>("Image/bg");
    if (!image->sprite) image->color = engine::Color::FromHex(0x1D2B4F);
    // The background moves through soft tints as the score grows.
    auto* tint = background->AddComponent<ChangeBGColor>();
    tint->Bg = image;
    for (unsigned rgb : {0xFFFFFFu, 0xDDEEFFu, 0xDFF5E4u, 0xFFEBD6u, 0xEDE3FFu, 0xFFE0EAu})
        tint->colors.push_back(engine::Color::FromHex(rgb));
    AddLayer(root, "BottomCanvas", 0);
    AddLayer(root, "MiddleCanvas", 10);
    AddLayer(root, "TopCanvas", 20);
    engine::GameObject::Create("UICamera", root);
    return root;
}

}  // namespace

void GameScene::RegisterComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::RegisterEngineTypes();
    ComponentRegistry::Register<Main>("Main");
    ComponentRegistry::Register<GameData>("GameData");
    ComponentRegistry::Register<PlayerData>("PlayerData");
    ComponentRegistry::Register<GameLogic>("GameLogic");
    ComponentRegistry::Register<GamePools>("GamePools");
    ComponentRegistry::Register<ResourceManager>("ResourceManager");
    ComponentRegistry::Register<SoundManager>("SoundManager");
    ComponentRegistry::Register<LocalizationLanguage>("LocalizationLanguage");
    ComponentRegistry::Register<ScreenDebug>("ScreenDebug");
    ComponentRegistry::Register<FPS>("FPS");
    ComponentRegistry::Register<AllocationStats>("AllocationStats");
    RegisterBoardComponents();
    RegisterFrameworkArea();
    RegisterHudArea();
    RegisterDialogArea();
    RegisterTutorialTreeArea();
}

engine::GameObject* GameScene::Build(const Options& options) {
    engine::GameObject* uiRoot = BuildUIRoot();
    engine::GameObject* main = engine::GameObject::Create("Main");
    main->AddComponent<Main>();
    main->AddComponent<GameData>();
    main->AddComponent<PlayerData>();
    main->AddComponent<GameLogic>();
    main->AddComponent<GameDrawManager>();
    main->AddComponent<GameBlockOperation>();
    main->AddComponent<KeyboardPlay>();
    BuildBoardScene(uiRoot);
    BuildTutorialTreeScene(uiRoot);
    BuildDialogScene(uiRoot);
    BuildFrameworkScene(main);
    if (options.debugOverlay) {
        engine::GameObject* overlay = engine::GameObject::Create("DebugOverlay", main);
        overlay->AddComponent<FPS>();
        overlay->AddComponent<AllocationStats>();
    }
    return main;
}
