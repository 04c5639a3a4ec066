#pragma once
#include "rules/BlockTypes.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"

// What the board view reads from the HUD above it, under the names the bot and the rules' hint timer still
// reach it by.
struct BoardHooks {
    // The HUD's prop choice (EndlessGameUI::IsUsingProp and ChoosePropType).
    static inline bool& IsUsingProp = EndlessGameUI::IsUsingProp;
    static inline GamePropType& ChoosePropType = EndlessGameUI::ChoosePropType;
};
