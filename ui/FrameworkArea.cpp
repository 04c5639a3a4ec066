/*
 * Connects the rest of the game to the UI framework. RegisterFrameworkArea hands ScreenRequests
 * three callbacks, for a hint, a yes-or-no question and opening a screen by name, so code that
 * raises such requests needs no UI headers. It also registers the framework's own screens and its
 * components, the latter under their names. BuildFrameworkScene adds the save notice to the scene.
 */
#include "core/ScreenRequests.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "ui/HintManager.h"
#include "ui/HintMessageBoxUI/HintMessageBoxUI.h"
#include "ui/HintUI/HintItem.h"
#include "ui/HintUI/HintUI.h"
#include "ui/SaveNotice/SaveNotice.h"
#include "ui/ScreenAreas.h"
#include "ui/UIManager.h"
#include "ui/UIManager_GetUIClass.h"
#include "ui/Widgets/Gradient.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIDynamic.h"
#include "ui/Widgets/UIExtensions_PageView.h"
#include "ui/Widgets/UIText.h"

void RegisterFrameworkArea() {
    ScreenRequests::Answer({
        [](const std::string& text) { HintManager::Instance()->ShowHint(text); },
        [](std::uint32_t title, std::uint32_t info, std::uint32_t yes, std::uint32_t no, std::function<void()> onYes) {
            // One question at a time: while the box is open a further request is dropped, not
            // queued, so its onYes never runs. The null at the end of MessageInfo means that
            // answering no triggers nothing here.
            if (UIManager::Instance()->IsTheUIShowing("HintMessageBoxUI")) return;
            HintManager::Instance()->ShowMessageBox(MessageInfo{title, info, yes, no, MessageBoxType::YesAndNo, std::move(onYes), nullptr});
        },
        [](const std::string& name) { UIManager::Instance()->ShowGameUI(name); },
    });
    UIManager_GetUIClass::Register<HintUI>();
    UIManager_GetUIClass::Register<HintMessageBoxUI>();
    engine::ComponentRegistry::Register<UIButton>("UIButton");
    engine::ComponentRegistry::Register<UIText>("UIText");
    engine::ComponentRegistry::Register<Gradient>("Gradient");
    engine::ComponentRegistry::Register<UIExtensions_PageView>("UIExtensions_PageView");
    engine::ComponentRegistry::Register<UIDynamic>("UIDynamic");
    engine::ComponentRegistry::Register<UIDynamicItem>("UIDynamicItem");
    engine::ComponentRegistry::Register<HintItem>("HintItem");
}

void BuildFrameworkScene(engine::GameObject* main) {
    // A child of Main, so it starts after Main has readied the screens its toasts need.
    engine::GameObject::Create("SaveNotice", main)->AddComponent<SaveNotice>();
}
