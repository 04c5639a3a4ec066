#pragma once
#include "ui/UIBase.h"

// The first-game tutorial: the hand, the tip text and the scripted boards.
class TutorialsUI : public UIBase {
public:
    static constexpr const char* NAME = "TutorialsUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Bottom; }
};
