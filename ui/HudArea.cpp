#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "engine/ComponentRegistry.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/GetPropUI/GetPropUI.h"
#include "ui/ScorePanel.h"

void RegisterHudArea() {
    UIManager_GetUIClass::Register<EndlessGameUI>();
    UIManager_GetUIClass::Register<GetPropUI>();
    engine::ComponentRegistry::Register<ScorePanel>("ScorePanel");
}
