#pragma once
#include "ui/UIBase.h"

// The about dialog with the contact rows.
class AboutUsUI : public UIBase {
public:
    static constexpr const char* NAME = "AboutUsUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
