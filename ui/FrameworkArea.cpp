#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/HintUI/HintUI.h"
#include "ui/HintMessageBoxUI/HintMessageBoxUI.h"

void RegisterFrameworkArea() {
    UIManager_GetUIClass::Register<HintUI>();
    UIManager_GetUIClass::Register<HintMessageBoxUI>();
}
