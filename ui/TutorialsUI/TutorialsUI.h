#pragma once
#include <optional>

#include "core/Event.h"
#include "engine/Coroutine.h"
#include "ui/TutorialsUI/TutorialsData.h"
#include "ui/TutorialsUI/TutorialsStepData.h"
#include "ui/TutorialsUI/TutorialsUIBase.h"

// The first-game tutorial: each step puts its blocks on the board, points the way with a hand and a tip,
// highlights where the piece has to go and lets only that one move or tap through. Starting the last step
// starts the first real game and marks the tutorial done; the next touch closes the screen.
class TutorialsUI : public TutorialsUIBase {
public:
    static constexpr const char* NAME = "TutorialsUI";

    // The component on the screen root.
    TutorialsData* tutorialsData = nullptr;
    // The running step.
    TutorialsStepData curStepData;

    // The running step's cells, which the board lets through during the tutorial: the block to press, the cell
    // to drop it on and the cell to tap; -1 for none.
    static int CurPutDownPoint() { return _curPutDownPoint(); }
    static int CurPutUpPoint() { return _curPutUpPoint(); }
    static int CurPutClickedPoint() { return _curPutClickedPoint(); }

    void OnInitialize(engine::GameObject* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnChangeLanguage(EAppLanguage language) override;

    // Starts the script from its first step, every hand hidden.
    void InitTutorials();
    // Starts the next step, or closes the screen when none is left.
    void TutorialsNext();
    // The next step, starting the first real game when it is the last one; none when all have started.
    std::optional<TutorialsStepData> GetNextTutorials();
    // Marks the tutorial done in the profile and saves it at once.
    void FinishTutorials();
    // Puts the step's blocks on the board.
    void CreatBlock(const TutorialsStepData& step);

private:
    // The board has placed the step's blocks: show its hand, its tip and the cells to drop on.
    void OnTutorialsGenerateBlockFinish();
    void OnMoveEnd();
    void OnBombFinish();
    void ShowHand(const TutorialsStepData& step);
    void HideHands();
    bool AllStepsStarted() const;
    // Tells the HUD and closes the screen.
    void CloseTutorials();
    // After the last step has started, the first press closes the screen.
    engine::Coroutine CloseOnFirstTouch();
    static void SetCells(int putDown, int putUp, int clicked);

    // The cells of the step on screen, one set for each game.
    static int& _curPutDownPoint();
    static int& _curPutUpPoint();
    static int& _curPutClickedPoint();
};
