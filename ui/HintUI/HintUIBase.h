#pragma once
#include "ui/UIBase.h"

// The toast screen's children, on the Top layer.
class HintUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Gobj_Content = nullptr;
};
