/*
 * Closes the age notice by its NAME when the close button is tapped.
 */
#include "ui/AgeTipUI/AgeTipUI.h"

#include "ui/UIManager.h"

void AgeTipUI::OnInitialize(engine::GameObject* uiRoot) {
    AgeTipUIBase::OnInitialize(uiRoot);
    Listen(Btn_BtnClose, [] { UIManager::Instance()->CloseGameUI(NAME); });
}
