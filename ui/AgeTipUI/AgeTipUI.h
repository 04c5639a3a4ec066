#pragma once
#include "ui/AgeTipUI/AgeTipUIBase.h"

// The age-appropriateness notice, opened from the age badge; it shows and hides without animation.
class AgeTipUI : public AgeTipUIBase {
public:
    static constexpr const char* NAME = "AgeTipUI";

    void OnInitialize(engine::GameObject* uiRoot) override;
};
