#pragma once
#include "ui/UIBase.h"

// The tutorial screen's one child reference, its root, bound by path in resources/Prefabs/UI/TutorialsUI.json.
// It lies on the Bottom layer, over the board and under the HUD, and lets the board's pointer events through.
class TutorialsUIBase : public UIBase {
public:
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
    void OnInitialize(engine::GameObject* uiRoot) override;

protected:
    engine::GameObject* Tran_Root = nullptr;
};
