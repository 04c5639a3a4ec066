/*
 * Wires the rating dialog's buttons: two share one close listener, while Btn_btn_agree opens the
 * market and does not close the dialog.
 */
#include "ui/RateUI/RateUI.h"

#include "platform/InlandSdkTools.h"
#include "ui/UIManager.h"

void RateUI::OnInitialize(engine::GameObject* uiRoot) {
    RateUIBase::OnInitialize(uiRoot);
    auto close = [] { UIManager::Instance()->CloseGameUI(NAME); };
    if (Btn_btn_BGClose) Btn_btn_BGClose->AddListener(close);
    if (Btn_btn_nexttip) Btn_btn_nexttip->AddListener(close);
    if (Btn_btn_agree) Btn_btn_agree->AddListener([] { InlandSdkTools::instance()->GotoMarket(); });
}
