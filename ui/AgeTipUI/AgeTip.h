#pragma once
#include "engine/Component.h"

// The age badge of the main scene: a tap opens the age-tip dialog.
class AgeTip : public engine::Component {
public:
    // Opens "AgeTipUI"; bound to the badge's click.
    void OnClick_AgeTip();

    void Awake() override;
};
