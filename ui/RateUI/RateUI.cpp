/*
 * Runs the base setup first, then makes the root the pop panel and gives two of the three buttons
 * one shared close handler.
 */
#include "ui/RateUI/RateUI.h"

#include "platform/InlandSdkTools.h"
#include "ui/UIManager.h"

void RateUI::OnInitialize(engine::GameObject* uiRoot) {
    RateUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    auto close = [] { UIManager::Instance()->CloseGameUI(NAME); };
    Listen(Btn_btn_BGClose, close);
    Listen(Btn_btn_nexttip, close);
    Listen(Btn_btn_agree, [] { InlandSdkTools::instance()->GotoMarket(); });
}
