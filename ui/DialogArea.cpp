/*
 * Sets up the dialog part of the UI in two steps. RegisterDialogArea makes the dialog classes and
 * the badge component known to their registries, and BuildDialogScene places the age badge in the
 * scene. The badge's component is registered by name, apart from the dialogs.
 */
#include "ui/ScreenAreas.h"
#include "engine/Assets.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/GameOverUI/GameOverUI.h"
#include "ui/GameSettingUI/GameSettingUI.h"
#include "ui/AboutUsUI/AboutUsUI.h"
#include "ui/RateUI/RateUI.h"
#include "ui/AgeTipUI/AgeTip.h"
#include "ui/AgeTipUI/AgeTipUI.h"

void RegisterDialogArea() {
    UIManager_GetUIClass::Register<GameOverUI>();
    UIManager_GetUIClass::Register<GameSettingUI>();
    UIManager_GetUIClass::Register<AboutUsUI>();
    UIManager_GetUIClass::Register<RateUI>();
    UIManager_GetUIClass::Register<AgeTipUI>();
    engine::ComponentRegistry::Register<AgeTip>("AgeTip");
}

void BuildDialogScene(engine::GameObject* uiRoot) {
    engine::GameObject* layer = uiRoot ? uiRoot->FindChild("MiddleCanvas") : nullptr;
    auto badge = engine::Resources::Load<engine::Template>("Prefabs/Dialog/AgeTip");
    // A null uiRoot ends up here too, as a missing layer. The badge is then left out and the
    // function returns normally.
    if (!layer || !badge) {
        engine::Debug::LogError("BuildDialogScene: no middle layer or no age badge template");
        return;
    }
    // First under the middle layer, so every screen shown there covers it.
    if (engine::GameObject* made = engine::Instantiate(*badge, layer)) made->SetSiblingIndex(0);
}
