/*
 * Registers two screens by class and four components by string name. Nothing registers itself
 * here: RegisterHudArea has to run before these screens or components are looked up in their
 * registries.
 */
#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "engine/ComponentRegistry.h"
#include "ui/ComboItem.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/EndlessGameUI/GameUIAnimEvent.h"
#include "ui/GetPropUI/GetPropUI.h"
#include "ui/ScoreItem.h"
#include "ui/TweenNumber.h"

void RegisterHudArea() {
    UIManager_GetUIClass::Register<EndlessGameUI>();
    UIManager_GetUIClass::Register<GetPropUI>();
    engine::ComponentRegistry::Register<GameUIAnimEvent>("GameUIAnimEvent");
    engine::ComponentRegistry::Register<ComboItem>("ComboItem");
    engine::ComponentRegistry::Register<ScoreItem>("ScoreItem");
    engine::ComponentRegistry::Register<TweenNumber>("TweenNumber");
}
