#pragma once
#include "ui/UIBase.h"
#include "ui/Widgets/UIButton.h"

// The children of the age-tip dialog, bound by their paths in resources/Prefabs/UI/AgeTipUI.json.
class AgeTipUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Gobj_content = nullptr;
    UIButton* Btn_BtnClose = nullptr;
};
