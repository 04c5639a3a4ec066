/*
 * Declares the child pointers the message box works with. They start null, OnInitialize binds
 * them, and HintMessageBoxUI does its filling and wiring afterwards.
 */
#pragma once
#include "ui/UIBase.h"

class UIButton;
namespace engine {
class Text;
}

// The message box's children, on the Top layer.
class HintMessageBoxUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Gobj_Root = nullptr;
    engine::Text* Txt_Info = nullptr;
    engine::Text* Txt_Title = nullptr;
    UIButton* Btn_Sure = nullptr;
    engine::Text* Txt_Sure_SureTxt = nullptr;
    UIButton* Btn_Cancel = nullptr;
    engine::Text* Txt_Cancel_CancelTxt = nullptr;
    // Takes the place of Sure and Cancel in a one-button box.
    UIButton* Btn_Yes = nullptr;
    engine::Text* Txt_Yes_YesTxt = nullptr;
};
