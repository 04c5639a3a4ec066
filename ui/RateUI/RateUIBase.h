/*
 * Holds the child pointers of a dialog on the Middle canvas; they start null and are bound in
 * OnInitialize, so a derived screen has to let that method run before it touches them.
 */
#pragma once
#include "engine/Text.h"
#include "ui/UIBase.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIText.h"

// The children of the rate dialog, bound by their paths in resources/Prefabs/UI/RateUI.json.
class RateUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    UIButton* Btn_btn_BGClose = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    engine::Text* Txt_Info_Tip1 = nullptr;
    engine::Text* Txt_Info_TipGold = nullptr;
    UIButton* Btn_btn_nexttip = nullptr;
    UIText* Utxt_btn_nexttip_text_nexttip = nullptr;
    UIButton* Btn_btn_agree = nullptr;
    UIText* Utxt_btn_agree_text_agree = nullptr;
};
