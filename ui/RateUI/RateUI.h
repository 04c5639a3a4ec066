#pragma once
#include "ui/RateUI/RateUIBase.h"

// The dialog that invites the player to rate the game in the app market; it stays open after the market opens.
class RateUI : public RateUIBase {
public:
    static constexpr const char* NAME = "RateUI";

    void OnInitialize(engine::GameObject* uiRoot) override;
};
