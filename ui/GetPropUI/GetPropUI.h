#pragma once
#include "ui/UIBase.h"

// The dialog that shows props just earned.
class GetPropUI : public UIBase {
public:
    static constexpr const char* NAME = "GetPropUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
