#pragma once
#include "ui/UIBase.h"

// The in-game HUD: score, best score, trees, props, the double-score box and the share, rate and settings buttons.
class EndlessGameUI : public UIBase {
public:
    static constexpr const char* NAME = "EndlessGameUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
