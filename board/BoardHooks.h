#pragma once
#include <functional>

#include "rules/BlockTypes.h"

// What the board view reads from, and asks of, the parts that sit above it: the HUD's prop aiming,
// the tutorial's pointed cells and the planet's tree manager. Those parts set these when they start;
// until then the board behaves as if they were absent (no prop aimed, no tutorial cell, no trees).
struct BoardHooks {
    // The HUD is in prop-use mode: taps choose the prop's cell and drags are refused.
    static inline bool IsUsingProp = false;
    // The prop being aimed; Count when none.
    static inline GamePropType ChoosePropType = GamePropType::Count;

    // During the first-game tutorial, the only cells that take a press, a drop and a tap.
    static inline int CurPutDownPoint = -1;
    static inline int CurPutUpPoint = -1;
    static inline int CurPutClickedPoint = -1;
};
