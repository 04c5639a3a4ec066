#include "engine/ComponentRegistry.h"
#include "ui/HintMessageBoxUI/HintMessageBoxUI.h"
#include "ui/HintUI/HintItem.h"
#include "ui/HintUI/HintUI.h"
#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIText.h"

void RegisterFrameworkArea() {
    UIManager_GetUIClass::Register<HintUI>();
    UIManager_GetUIClass::Register<HintMessageBoxUI>();
    engine::ComponentRegistry::Register<UIButton>("UIButton");
    engine::ComponentRegistry::Register<UIText>("UIText");
    engine::ComponentRegistry::Register<HintItem>("HintItem");
}
