#pragma once
#include "ui/UIBase.h"

// The message box: a title, a text and one or two buttons.
class HintMessageBoxUI : public UIBase {
public:
    static constexpr const char* NAME = "HintMessageBoxUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Top; }
};
