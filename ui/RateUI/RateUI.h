#pragma once
#include "ui/UIBase.h"

// The dialog that asks for a rating.
class RateUI : public UIBase {
public:
    static constexpr const char* NAME = "RateUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
