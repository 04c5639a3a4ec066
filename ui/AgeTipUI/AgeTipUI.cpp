/*
 * Binds the dialog's children through the base class, then wires its close button.
 */
#include "ui/AgeTipUI/AgeTipUI.h"

#include "ui/UIManager.h"

void AgeTipUI::OnInitialize(engine::GameObject* uiRoot) {
    AgeTipUIBase::OnInitialize(uiRoot);
    if (Btn_BtnClose) Btn_BtnClose->AddListener([] { UIManager::Instance()->CloseGameUI(NAME); });
}
