#pragma once
#include "core/Event.h"
#include "rules/BlockTypes.h"

// The ends of the board view's sequences, to which the rules subscribe: GameDrawManager's and
// GameBlockOperation's static events reach these. One set for each game, kept in the game context.
struct ViewReports {
    Event<> eventGameMapInitBlockFinish;
    Event<int> eventGameMapBlockFinish;
    Event<int> eventGameMapComposeFinish;
    Event<int> eventGameMapAutoComposeFinish;
    Event<> eventGameMapBombCirFinish;
    Event<> eventGameMapAutoBombCirFinish;
    Event<> eventGameMapBombDirFinish;
    Event<> eventResumeInitBlockFinish;
    Event<BlcokType> eventCreatePlant;
    Event<> eventTutorialsGenerateBlockFinish;
    Event<> eventTutorialsInitGameBlockFinish;
    Event<int> eventOperationMoveEnd;

    // The reports of the game in charge.
    static ViewReports& Current();
};
