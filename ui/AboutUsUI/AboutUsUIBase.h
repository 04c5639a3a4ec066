/*
 * Declares the widget pointers that the about dialog works with. They stay null until OnInitialize
 * has bound them, so a derived class calls the base version first, and AboutUsUI still tests its
 * pointers before use.
 */
#pragma once
#include "engine/Text.h"
#include "ui/UIBase.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIText.h"

// The children of the about dialog, bound by their paths in resources/Prefabs/UI/AboutUsUI.json.
class AboutUsUIBase : public UIBase {
public:
    // Places the dialog on the layer between Bottom and Top.
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    UIButton* Btn_btn_BGClose = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    engine::GameObject* Gobj_item_qq = nullptr;
    UIButton* Btn_btn_qq = nullptr;
    UIText* Utxt_btn_qq_text_qq = nullptr;
    engine::GameObject* Gobj_item_email = nullptr;
    UIButton* Btn_btn_email = nullptr;
    UIText* Utxt_btn_email_text_email = nullptr;
    engine::GameObject* Gobj_item_phone = nullptr;
    UIButton* Btn_btn_phone = nullptr;
    UIText* Utxt_btn_phone_text_phone = nullptr;
    engine::Text* Txt_Title = nullptr;
    UIButton* Btn_btn_close = nullptr;
    UIText* Utxt_btn_close_text_nexttip = nullptr;
};
