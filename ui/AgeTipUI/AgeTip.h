#pragma once
#include "engine/Component.h"
#include "engine/Coroutine.h"

// The age badge of the main scene: a tap opens the age-tip dialog. Its caption shows once the texts have
// loaded, since the badge is built before the tables are read.
class AgeTip : public engine::Component {
public:
    // Opens "AgeTipUI"; bound to the badge's click.
    void OnClick_AgeTip();

    void Awake() override;
    void Start() override;

private:
    engine::Coroutine ShowCaption();
};
