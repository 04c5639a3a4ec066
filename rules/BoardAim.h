#pragma once
#include "rules/BlockTypes.h"

// What the screens tell the rules and the drag controller: the prop the HUD is aiming (EndlessGameUI::IsUsingProp
// and ChoosePropType reach it) and the cells of the tutorial's step on screen (TutorialsUI's cells reach them).
// The screens set it, the layers below read it; one for each game, kept in the game context.
struct BoardAim {
    bool isUsingProp = false;
    GamePropType choosePropType = GamePropType::Number;
    // The cell the step presses, the one it drops on and the one it taps; -1 for none.
    int putDown = -1;
    int putUp = -1;
    int clicked = -1;

    // The aim of the game in charge.
    static BoardAim& Current();
};
