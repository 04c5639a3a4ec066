#pragma once
#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/UIBase.h"

// The children of the rate dialog, bound by their paths in resources/Prefabs/UI/RateUI.json.
class RateUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::Button* Btn_btn_BGClose = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    engine::Text* Txt_Info_Tip1 = nullptr;
    engine::Text* Txt_Info_TipGold = nullptr;
    engine::Button* Btn_btn_nexttip = nullptr;
    engine::Text* Utxt_btn_nexttip_text_nexttip = nullptr;
    engine::Button* Btn_btn_agree = nullptr;
    engine::Text* Utxt_btn_agree_text_agree = nullptr;
};
