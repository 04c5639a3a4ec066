#include "ui/ScreenAreas.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/TutorialsUI/TutorialsUI.h"

void RegisterTutorialTreeArea() {
    UIManager_GetUIClass::Register<TutorialsUI>();
}

void BuildTutorialTreeScene(engine::GameObject* uiRoot) {}
