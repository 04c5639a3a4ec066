/*
 * Runs the tutorial as a chain driven by board events. TutorialsNext takes a step, publishes its
 * cells through BoardAim and sends its blocks to the board; the board's finished event then brings
 * up the hand, the tip and the highlight, and the end of the move or the bomb asks for the next
 * step. Handing out the last step already clears the profile's mIsNewTutorials flag, which is how
 * the later handlers tell that the script has run out.
 */
#include "ui/TutorialsUI/TutorialsUI.h"

#include <set>
#include <string>

#include "rules/BoardAim.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/CommonFunction.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "rules/GameLogic.h"
#include "rules/GenerateData.h"
#include "ui/TutorialsUI/TutorialHand.h"
#include "ui/UIManager.h"

namespace {

bool TutorialPending() { return PlayerData::Instance()->mIsNewTutorials(); }

engine::Vec3 CellPosition(int index) {
    LevelTile* cell = GameDrawManager::Instance()->GetLevelTileByIndex(index);
    return cell ? cell->gameObject()->position() : engine::Vec3{};
}

}  // namespace

// These return references into BoardAim::Current(), so the values live outside this screen and
// outlast it. That is why OnClose has to set them back to -1.
int& TutorialsUI::_curPutDownPoint() { return BoardAim::Current().putDown; }
int& TutorialsUI::_curPutUpPoint() { return BoardAim::Current().putUp; }
int& TutorialsUI::_curPutClickedPoint() { return BoardAim::Current().clicked; }

// ---- the screen ----

void TutorialsUI::OnInitialize(engine::GameObject* uiRoot) {
    TutorialsUIBase::OnInitialize(uiRoot);
    tutorialsData = Tran_Root ? Tran_Root->GetComponent<TutorialsData>() : nullptr;
    if (!tutorialsData) engine::Debug::LogError("TutorialsUI: Root has no TutorialsData");
}

void TutorialsUI::OnShow(const MessageContent&) {
    // Heard only while the screen shows, so moves after the tutorial write nothing.
    ListenWhileShown(GameDrawManager::eventTutorialsGenerateBlockFinish(), [this] { OnTutorialsGenerateBlockFinish(); });
    ListenWhileShown(GameBlockOperation::eventOperationMoveEnd(), [this](int) { OnMoveEnd(); });
    ListenWhileShown(GameDrawManager::eventGameMapBombDirFinish(), [this] { OnBombFinish(); });
    // A tapped circle bomb ends its step too: the tutorial would wait for ever otherwise.
    ListenWhileShown(GameDrawManager::eventGameMapBombCirFinish(), [this] { OnBombFinish(); });
    // The rewind has to come before TutorialsNext: with curIdx still at the end from an earlier
    // showing, no step would be found and the screen would close at once.
    InitTutorials();
    StartCoroutine(CloseOnFirstTouch());
    TutorialsNext();
}

void TutorialsUI::OnClose() {
    HideHands();
    SetCells(-1, -1, -1);
}

void TutorialsUI::OnChangeLanguage(EAppLanguage language) {
    if (!tutorialsData || !tutorialsData->textTipWord) return;
    // OnTutorialsGenerateBlockFinish also calls this to show a new step's tip, so a key of 0 must
    // blank the text or the previous step's tip would stay.
    const std::uint32_t key = curStepData.WordKey;
    tutorialsData->textTipWord->text = key != 0 ? CommonFunction::GetConstString(key, language) : std::string();
}

void TutorialsUI::CloseTutorials() {
    TutorialsData::eventUpdateTutorials().Invoke();
    UIManager::Instance()->CloseGameUI(NAME);
}

engine::Coroutine TutorialsUI::CloseOnFirstTouch() {
    // Only a frame with input can close it: the check keeps no frames coming while the window is left alone.
    for (;;) {
        co_await engine::NextInputFrame();
        const bool touched = engine::Input::GetPointerDown() || engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                             engine::Input::GetKeyDown(engine::KeyCode::Space);
        // While steps remain, presses belong to the moves and are ignored here. The IsUIOpened
        // test keeps a press from raising the update event again when another path, such as
        // OnMoveEnd, has already closed the screen.
        if (AllStepsStarted() && touched && UIManager::Instance()->IsUIOpened(NAME)) {
            CloseTutorials();
            co_return;
        }
    }
}

// ---- the script ----

void TutorialsUI::InitTutorials() {
    if (tutorialsData) tutorialsData->curIdx = 0;
    curStepData = {};
    HideHands();
}

void TutorialsUI::TutorialsNext() {
    std::optional<TutorialsStepData> step = GetNextTutorials();
    if (!step) {
        CloseTutorials();
        return;
    }
    // The step and its cells are stored before the blocks are sent, because
    // OnTutorialsGenerateBlockFinish reads both and must not find the previous step's values.
    curStepData = *step;
    SetCells(curStepData.PutDownPoint, curStepData.PutUpPoint, curStepData.PutClickedPoint);
    CreatBlock(curStepData);
}

// With three steps, the calls return steps 0, 1 and 2. The third call moves curIdx to 3, starts
// the first game and clears the flag although its step has yet to be played; a fourth call returns
// none.
std::optional<TutorialsStepData> TutorialsUI::GetNextTutorials() {
    const std::size_t count = tutorialsData ? tutorialsData->allStep.size() : 0;
    if (!tutorialsData || tutorialsData->curIdx >= static_cast<int>(count)) {
        // A script without steps still hands over to the first game.
        if (count == 0 && TutorialPending()) GameLogic::Instance()->FirstEnterGame();
        FinishTutorials();
        return std::nullopt;
    }
    TutorialsStepData step = tutorialsData->allStep[tutorialsData->curIdx++];
    if (tutorialsData->curIdx == static_cast<int>(count)) {
        GameLogic::Instance()->FirstEnterGame();
        FinishTutorials();
    }
    return step;
}

void TutorialsUI::FinishTutorials() {
    PlayerData* profile = PlayerData::Instance();
    profile->SetmIsNewTutorials(false);
    // Saved at once: a player who leaves during the last step does not see the tutorial again.
    profile->SaveData();
}

void TutorialsUI::CreatBlock(const TutorialsStepData& step) {
    GameDrawManager* board = GameDrawManager::Instance();
    std::vector<GenerateData> blocks;
    std::set<int> taken;
    for (const TutorialsBlockInfo& block : step.CreateBlock) {
        LevelTile* cell = board->GetLevelTileByIndex(block.index);
        // The set catches two blocks for one cell within the same step, which mBlockTile cannot
        // show because this loop only collects blocks and places none. If cell 7 is listed twice,
        // the first block is kept and the second is logged and skipped.
        if (!cell || cell->mBlockTile || !taken.insert(block.index).second) {
            engine::Debug::LogError("tutorial block skipped: cell " + std::to_string(block.index) + " is taken or off the board");
            continue;
        }
        GenerateData data;
        data.index = block.index;
        data.mBlcokInfo.mLevel = block.level;
        data.mBlcokInfo.mType = block.mType;
        if (block.dirFlag) data.mBlcokInfo.SetDir(block.dir, true);
        blocks.push_back(data);
    }
    // An empty list is sent as well: the hand, the tip and the highlight wait for the board's
    // finished event, which this class does not raise itself.
    MessageCenter::Instance()->SendNotification(MessageID::UI_TUTORIALS_GENERATE_BLOCK, {blocks});
}

// Because curIdx names the next step, this turns true when the last step starts, not when it ends.
bool TutorialsUI::AllStepsStarted() const {
    return !tutorialsData || tutorialsData->curIdx >= static_cast<int>(tutorialsData->allStep.size());
}

void TutorialsUI::SetCells(int putDown, int putUp, int clicked) {
    _curPutDownPoint() = putDown;
    _curPutUpPoint() = putUp;
    _curPutClickedPoint() = clicked;
}

// ---- a step on the board ----

void TutorialsUI::OnTutorialsGenerateBlockFinish() {
    ShowHand(curStepData);
    OnChangeLanguage(PlayerData::Instance()->CurrentLanguage());
    GameDrawManager* board = GameDrawManager::Instance();
    if (_curPutUpPoint() == -1) {
        board->MapBGChooseTutorials(-1, -1);
        return;
    }
    // The second highlighted cell is worked out from the pressed block's record and the drop cell,
    // so the block must already be on the board. Without a record only the drop cell is passed on,
    // with -1 for the other.
    LevelTile* pressed = board->GetLevelTileByIndex(_curPutDownPoint());
    const BlockInfo* record = pressed ? pressed->info() : nullptr;
    if (!record) {
        engine::Debug::LogError("tutorial step: no block on cell " + std::to_string(_curPutDownPoint()));
        board->MapBGChooseTutorials(_curPutUpPoint(), -1);
        return;
    }
    board->MapBGChooseTutorials(_curPutUpPoint(), GameLogic::Instance()->GetBlockCognateMapIndex(record, _curPutUpPoint()));
}

void TutorialsUI::ShowHand(const TutorialsStepData& step) {
    HideHands();
    if (!tutorialsData || step.TipIndex < 0 || step.TipIndex >= static_cast<int>(tutorialsData->hands.size())) return;
    engine::GameObject* hand = tutorialsData->hands[step.TipIndex].get();
    if (!hand) return;
    // A hand without a TutorialHand is simply switched on where it stands. Otherwise a tap cell
    // takes precedence over a move: pressing 12 and dropping on 13 gives a drag, but a
    // PutClickedPoint of 7 in the same step would show a tap on 7.
    auto* acting = hand->GetComponent<TutorialHand>();
    if (!acting) hand->SetActive(true);
    else if (step.PutClickedPoint >= 0) acting->ShowTap(CellPosition(step.PutClickedPoint));
    else if (step.PutDownPoint >= 0 && step.PutUpPoint >= 0) acting->ShowDrag(CellPosition(step.PutDownPoint), CellPosition(step.PutUpPoint));
    else if (step.PutDownPoint >= 0) acting->ShowTap(CellPosition(step.PutDownPoint));
    else hand->SetActive(true);
}

void TutorialsUI::HideHands() {
    if (!tutorialsData) return;
    for (const auto& hand : tutorialsData->hands) {
        if (!hand) continue;
        if (auto* acting = hand->GetComponent<TutorialHand>()) acting->Hide();
        else hand->SetActive(false);
    }
}

// In a script of two moves, the first ends with the flag still set and brings on step two. Handing
// that out clears the flag, so the second move closes the screen.
void TutorialsUI::OnMoveEnd() {
    if (TutorialPending()) TutorialsNext();
    else CloseTutorials();
}

void TutorialsUI::OnBombFinish() {
    engine::Debug::Log("炸弹结束");
    // After the last step a bomb does nothing here, and closing is left to CloseOnFirstTouch.
    if (TutorialPending()) TutorialsNext();
}
