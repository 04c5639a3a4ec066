#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/GameOverUI/GameOverUI.h"
#include "ui/GameSettingUI/GameSettingUI.h"
#include "ui/AboutUsUI/AboutUsUI.h"
#include "ui/RateUI/RateUI.h"
#include "ui/AgeTipUI/AgeTipUI.h"

void RegisterDialogArea() {
    UIManager_GetUIClass::Register<GameOverUI>();
    UIManager_GetUIClass::Register<GameSettingUI>();
    UIManager_GetUIClass::Register<AboutUsUI>();
    UIManager_GetUIClass::Register<RateUI>();
    UIManager_GetUIClass::Register<AgeTipUI>();
}

void BuildDialogScene(engine::GameObject* uiRoot) {}
