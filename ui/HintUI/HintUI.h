#pragma once
#include "ui/UIBase.h"

// One short toast line at a time over everything.
class HintUI : public UIBase {
public:
    static constexpr const char* NAME = "HintUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
};
