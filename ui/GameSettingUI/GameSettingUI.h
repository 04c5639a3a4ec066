#pragma once
#include "ui/UIBase.h"

// The settings dialog: sound, restart, continue and the user centre.
class GameSettingUI : public UIBase {
public:
    static constexpr const char* NAME = "GameSettingUI";
    EUICanvas GetUICanvas() override { return EUICanvas::Middle; }
};
