#pragma once
#include "ui/UIBase.h"

// The age-rating text.
class AgeTipUI : public UIBase {
public:
    static constexpr const char* NAME = "AgeTipUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
