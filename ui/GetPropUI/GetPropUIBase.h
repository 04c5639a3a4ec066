#pragma once
#include "ui/UIBase.h"

namespace engine {
class Text;
}  // namespace engine
class UIButton;

// The prop reward dialog's children, bound by their paths in the template "Prefabs/UI/GetPropUI".
class GetPropUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    // The dimmed full-screen background, which closes the dialog.
    UIButton* Btn_Close = nullptr;
    engine::GameObject* Gobj_Root = nullptr;
    engine::Text* Txt_TreeNum = nullptr;
    engine::GameObject* Gobj_PropIcon_Number = nullptr;
    engine::GameObject* Gobj_PropIcon_Direction = nullptr;
    engine::Text* Txt_NumberValue = nullptr;
};
