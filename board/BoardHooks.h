#pragma once
#include <functional>

#include "rules/BlockTypes.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"

// What the board view reads from, and asks of, the parts that sit above it: the tutorial's pointed cells
// and the planet's tree manager. Those parts set these when they start; until then the board behaves as if
// they were absent (no tutorial cell, no trees).
struct BoardHooks {
    // The HUD's prop choice (EndlessGameUI::IsUsingProp and ChoosePropType), under the names the bot and the
    // rules' hint timer still reach it by.
    static inline bool& IsUsingProp = EndlessGameUI::IsUsingProp;
    static inline GamePropType& ChoosePropType = EndlessGameUI::ChoosePropType;

    // During the first-game tutorial, the only cells that take a press, a drop and a tap.
    static inline int CurPutDownPoint = -1;
    static inline int CurPutUpPoint = -1;
    static inline int CurPutClickedPoint = -1;
};
