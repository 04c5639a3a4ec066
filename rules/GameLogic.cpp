/*
 * Runs the turn cycle of a game, from its opening or saved board to the game-over test, and keeps
 * the idle timer that triggers a hint. The rules change no cells themselves: they post a message
 * through the message center and return, and the next step starts when one of the events
 * subscribed in RegistEvent calls back. A normal round goes from OnPutOn through the merge chain
 * to OnRoundEnemy, then from the placed piece through its own chain to OnRoundMe. The play state,
 * the input gate and the pending cells carry the game across these gaps, and are what the
 * callbacks rely on.
 */
#include "rules/GameLogic.h"

#include <algorithm>
#include <any>
#include <string>

#include "core/GameRandom.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/ScreenRequests.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "platform/InlandSdkTools.h"
#include "rules/BoardAim.h"
#include "rules/BoardView.h"
#include "rules/GenerateHelper.h"
#include "rules/GlobalConst.h"
#include "rules/HintSearch.h"
#include "rules/ViewReports.h"

namespace {

// Seconds without a touch after which the rules look for a hint.
constexpr float kHintIdleSeconds = 10.0f;

// Analytics: a level starts ("new" game or "first" game after the tutorial).
void LevelStart(const std::string& scene) {
    if (InlandSdkTools* sdk = InlandSdkTools::instance()) sdk->LevelStart("level_0", scene);
}

}  // namespace

void GameLogic::Send(std::uint32_t msgID, const MessageContent& content) {
    MessageCenter::Instance()->SendNotification(msgID, content);
}

// ---- lifecycle ----

void GameLogic::EnterGame() {
    // The order matters: BeginGame branches on the state LoadData restores, and the handlers must
    // be in place before a board is posted, or a view that reports at once would go unheard.
    LoadData();
    RegistEvent();
    BeginGame();
}

void GameLogic::RegistEvent() {
    // Dropping the earlier handlers first lets this be called again without one event being
    // handled twice.
    RemoveEvent();
    PlayerData* profile = PlayerData::Instance();
    _subscriptions.push_back(profile->SaveDataMsg.Add([this] { SaveData(); }));
    // This listener is kept out of _subscriptions so that it outlasts ExitGame. It is added again
    // only when it is inactive or the profile is another object, so re-entering a game does not
    // save the props twice.
    if (!mPropSave.active() || mPropSaveProfile.get() != profile) {
        mPropSaveProfile.Reset(profile);
        mPropSave = profile->SaveDataMsg.Add([this] { mGameProp.SaveData(); });
    }
    _subscriptions.push_back(ViewReports::Current().eventGameMapInitBlockFinish.Add([this] { OnInitGenerateBlockFinish(); }));
    _subscriptions.push_back(ViewReports::Current().eventOperationMoveEnd.Add([this](int index) { OnPutOn(index); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapComposeFinish.Add([this](int index) { OnPutComposeFinish(index); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapBlockFinish.Add([this](int index) { OnGenerateBlockFinish(index); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapAutoComposeFinish.Add([this](int index) { OnAutoComposeFinish(index); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapAutoBombCirFinish.Add([this] { OnAutoBombComposeFinish(); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapBombCirFinish.Add([this] { OnPutonBombComposeFinish(); }));
    _subscriptions.push_back(ViewReports::Current().eventGameMapBombDirFinish.Add([this] { OnDirBombComposeFinish(); }));
    _subscriptions.push_back(ViewReports::Current().eventResumeInitBlockFinish.Add([this] { OnResumeInitBlockFinish(); }));
    _subscriptions.push_back(profile->eventUpdateScore.Add([this](int score) { OnUpdateScore(score); }));
    _subscriptions.push_back(ViewReports::Current().eventTutorialsGenerateBlockFinish.Add([this] { OnTutorialsGenerateBlockFinish(); }));
    _subscriptions.push_back(ViewReports::Current().eventTutorialsInitGameBlockFinish.Add([this] { OnNewTutorialsGenerateBlockFinish(); }));
}

void GameLogic::ExitGame() { RemoveEvent(); }

void GameLogic::RemoveEvent() {
    _subscriptions.clear();
}

void GameLogic::OnDestroy() {
    RemoveEvent();
    // The static events outlive this object, so nothing may keep calling into it.
    mPropSave.Reset();
    mPropSaveProfile.Reset();
}

void GameLogic::BeginGame() {
    if (PlayerData::Instance()->mIsNewTutorials()) {
        if (engine::ResourceFiles::Find(GlobalConst::PATH_UI + "TutorialsUI", {".json"})) {
            // The tutorial path posts no board and leaves the play state as loaded; the state
            // becomes Playing when a tutorial event reports its board placed.
            LayOutBoard();
            ScreenRequests::Show("TutorialsUI");
            InitHint();
            return;
        }
        // Without a tutorial screen to lead the way, the first game is an ordinary one,
        // and the board's tutorial gates (highlights, saves, the opponent's turn) must not stay shut.
        engine::Debug::Log("no tutorial screen: the tutorial counts as done");
        PlayerData::Instance()->SetmIsNewTutorials(false);
    }
    // Ready counts as no game: its opening board was posted but never reported as placed, so there
    // is nothing to resume.
    switch (mPlayState) {
        case GamePlayState::None:
        case GamePlayState::Ready:
        case GamePlayState::GameOver: NewGame(); break;
        case GamePlayState::Pause:
        case GamePlayState::Playing: ResumeGame(); break;
    }
}

void GameLogic::NewGame() {
    PlayerData* profile = PlayerData::Instance();
    profile->OnSetScore(initScore);
    LevelStart("new");
    profile->SetGamePlayCount(profile->GamePlayCount() + 1);
    // Pending and landing cells refer to the previous board. Left in place, they would be examined
    // by the first chain of the new one and written into its save.
    _waitForCheck.clear();
    _landingPiece.clear();
    mGameProp.ResetProp();
    mCombo = 0;
    // Input stays off while the opening board is being placed; OnInitGenerateBlockFinish turns it
    // on.
    ChangeInputState(false);
    // The layout comes before the generator reads the view's cells below, so the opening blocks
    // are drawn for an emptied board.
    LayOutBoard();
    ChangeGameState(GamePlayState::Ready);
    const int count = GameRandom::Range(GlobalConst::ONINIT_GENERATE_MIN_COUNT, GlobalConst::ONINIT_GENERATE_MAX_COUNT);
    std::vector<GenerateData> board = GenerateHelper::GeInitGenerateDataNew(count, BoardView::Current()->Cells());
    Send(MessageID::GAME_INIT_GENERATE_BLOCK, {std::move(board), initScore, initTreeNum});
    // The starting values serve one game only. They are cleared after the message has carried
    // them, so the next plain new game starts from 0.
    initTreeNum = 0;
    initScore = 0;
    InitHint();
}

void GameLogic::ResetGame(int score, int tree) {
    // Stored first because NewGame reads them, and ClearData leaves them alone. ResetGame(300, 2)
    // puts 300 into the profile and posts 300 and 2 with the opening board.
    initTreeNum = tree;
    initScore = score;
    ClearData();
    NewGame();
}

// Leaves the play state and the props as they are; in ResetGame the NewGame call that follows sets
// both.
void GameLogic::ClearData() {
    ChangeInputState(false);
    _landingPiece.clear();
    isMerage = false;
    _score = 0;
    isAuto = 0;
    _waitForCheck.clear();
    mCombo = 0;
}

// The pending cells and chain kind read by LoadData stay untouched here, since
// OnResumeInitBlockFinish needs them to pick up the interrupted chain.
void GameLogic::ResumeGame() {
    LayOutBoard();
    PlayerData::Instance()->OnUpdateScore(0);
    OnResumeInitBlock();
    InitHint();
}

// Shares most steps with NewGame, but keeps the score, the combo counter and the present layout,
// and posts the board under the tutorial message.
void GameLogic::FirstEnterGame() {
    LevelStart("first");
    PlayerData* profile = PlayerData::Instance();
    profile->SetGamePlayCount(profile->GamePlayCount() + 1);
    _waitForCheck.clear();
    mGameProp.ResetProp();
    ChangeInputState(false);
    ChangeGameState(GamePlayState::Ready);
    const int count = GameRandom::Range(GlobalConst::ONINIT_GENERATE_MIN_COUNT, GlobalConst::ONINIT_GENERATE_MAX_COUNT);
    std::vector<GenerateData> board = GenerateHelper::GeInitGenerateDataNew(count, BoardView::Current()->Cells());
    Send(MessageID::GAME_TUTORIALS_GENERATE_BLOCK, {std::move(board)});
    InitHint();
}

void GameLogic::ReviveGame() {
    // Only a game that is over can be revived; a late or repeated reward finds nothing to act on.
    if (mPlayState != GamePlayState::GameOver) return;
    // The revived game is in play again, so it is the game a relaunch resumes; input waits for the blast.
    ChangeGameState(GamePlayState::Playing);
    // Column and row are each 1 to 3, which keeps the blast off the border. On the 5 wide board,
    // column 2 and row 3 give cell 2 + 5 * 3 = 17; the results run from 6 to 18.
    const int x = GameRandom::Range(1, 4);
    const int y = GameRandom::Range(1, 4);
    Send(MessageID::GAME_RESUMEINIT_REVIVE, {x + GlobalConst::MAP_WIDE * y});
}

// Only GameOver touches the input gate. Entering Playing does not open it, so callers that want
// input must turn it on themselves.
void GameLogic::ChangeGameState(GamePlayState state) {
    mPlayState = state;
    if (state == GamePlayState::GameOver) ChangeInputState(false);
}

void GameLogic::ChangeInputState(bool flag) { mIsCanInput = flag; }

void GameLogic::OnUpdateScore(int score) { _score = score; }

void GameLogic::InitHint() {
    currentTime = static_cast<float>(engine::Time::time());
    isOpenHint = false;
}

void GameLogic::CloseHint() { InitHint(); }

void GameLogic::LayOutBoard() {
    BoardView::Current()->LayOut(GlobalConst::MAP_WIDE, GlobalConst::MAP_HIGHT);
}

// ---- turns ----

void GameLogic::OnPutOn(int index) {
    // Input stays off through the chain and the opponent's turn. Clearing isMerage lets the end of
    // the chain tell whether this move merged anything, and isAuto at 0 marks the chain as the
    // player's should it be saved midway.
    ChangeInputState(false);
    isMerage = false;
    isAuto = 0;
    OnPutChess(index, CellInfo(index));
}

void GameLogic::OnRoundEnemy() {
    // While the tutorial flag is set no piece is drawn, and the turn is not handed on from here.
    if (PlayerData::Instance()->mIsNewTutorials()) return;
    OnGenerate();
}

void GameLogic::OnGenerate() {
    std::vector<GenerateData> piece = GenerateHelper::GetGenerateDataByScore(_score, BoardView::Current()->EmptyCells());
    // With no piece to place the view has nothing to report, so the turn passes straight back.
    if (piece.empty()) {
        OnRoundMe();
        return;
    }
    // Recorded before the message goes out, because the blocks are moved into it and a view that
    // finishes at once clears this list. A save made while a piece lands on cells 7 and 8 adds
    // "7:8:" to the pending text and marks the chain as automatic.
    _landingPiece.clear();
    for (const GenerateData& block : piece) _landingPiece.push_back(block.index);
    Send(MessageID::GAME_GENERATE_BLOCK, {std::move(piece)});
}

void GameLogic::OnRoundMe() {
    // Tested only after the opponent's piece and its merges have settled, since both change which
    // moves are left.
    if (CheckGameOver()) {
        Send(MessageID::GAME_OVER);
        ChangeGameState(GamePlayState::GameOver);
        return;
    }
    StartPlayerTurn();
}

void GameLogic::StartPlayerTurn() {
    ChangeInputState(true);
    PlayerData::Instance()->SaveData();
}

bool GameLogic::CheckGameOver() const { return BoardRules::CheckGameOver(ReadBoard()); }

void GameLogic::OnInitGenerateBlockFinish() {
    // Set before the turn starts because that step saves the game: a saved Ready would make the
    // next launch begin a new game instead of resuming this one.
    ChangeGameState(GamePlayState::Playing);
    StartPlayerTurn();
}

// Opens input without saving, unlike the two other handlers for a placed opening board.
void GameLogic::OnTutorialsGenerateBlockFinish() {
    ChangeGameState(GamePlayState::Playing);
    ChangeInputState(true);
}

void GameLogic::OnNewTutorialsGenerateBlockFinish() {
    ChangeGameState(GamePlayState::Playing);
    StartPlayerTurn();
}

// ---- resume ----

void GameLogic::OnResumeInitBlock() {
    Send(MessageID::GAME_RESUMEINIT_BLCOK, {BoardView::Current()->SavedCells(BoardRules::kCellCount)});
}

void GameLogic::OnResumeInitBlockFinish() {
    ChangeGameState(GamePlayState::Playing);
    // Pending cells mean the game was saved in the middle of a chain. That chain passes the turn
    // on when it ends, so the code below must not do it as well.
    if (!_waitForCheck.empty()) {
        ChangeInputState(false);
        if (isAuto != 0) OnResumeGeneratePut();
        else OnResumePut();
        return;
    }
    // Whichever chain was saved last, a board with blocks goes to the player through the game-over test.
    if (BoardView::Current()->IsEmpty()) OnRoundEnemy();
    else OnRoundMe();
    // A resumed board without a move is over: its input stays off.
    if (mPlayState != GamePlayState::GameOver) ChangeInputState(true);
}

void GameLogic::OnResumePut() {
    std::sort(_waitForCheck.begin(), _waitForCheck.end());
    // True means a merge was posted, and the view's report carries the chain on. Otherwise the
    // chain is over, the streak ends and the opponent moves.
    if (SortCheckChess(false)) return;
    mCombo = 0;
    OnRoundEnemy();
}

void GameLogic::OnResumeGeneratePut() {
    std::sort(_waitForCheck.begin(), _waitForCheck.end());
    if (SortCheckChess(true)) return;
    // Reset before the turn passes, because the player's turn saves the game and the finished
    // chain should not be stored as automatic.
    isAuto = 0;
    OnRoundMe();
}

// ---- hints ----

void GameLogic::Update() {
    if (mPlayState != GamePlayState::Playing) return;
    const float now = static_cast<float>(engine::Time::time());
    // A held pointer keeps restarting the idle period. Released at 42 s, it allows a hint on the
    // first update past 52 s.
    if (engine::Input::pointerHeld()) currentTime = now;
    if (now - currentTime > kHintIdleSeconds) {
        if (!isOpenHint && !BoardAim::Current().isUsingProp) HintOperation();
        // Restarted even when no hint was shown, so the board is searched at most once per idle
        // period rather than on every frame.
        currentTime = now;
    }
    // An idle frame loop wakes for the hint.
    engine::Time::WakeAt(currentTime + kHintIdleSeconds);
}

void GameLogic::HintOperation() {
    const std::vector<int> hint = HintSearch::Find(ReadBoard());
    // With nothing found isOpenHint stays false, so Update searches again after another idle
    // period.
    if (!hint.empty()) OnSendMsgByHint(hint);
}

void GameLogic::OnSendMsgByHint(const std::vector<int>& result) {
    isOpenHint = true;
    Send(MessageID::GAME_HINT__BLOCK, {result});
}

// ---- the board ----

MapsInfo GameLogic::ReadBoard() const {
    // Collects pointers to the view's records, null for an empty cell, not copies of them. Take a
    // new one after the view may have changed the board.
    MapsInfo board{};
    BoardView* view = BoardView::Current();
    for (int index = 0; index < BoardRules::kCellCount; ++index) board[index] = view->InfoAt(index);
    return board;
}

BlockInfo* GameLogic::CellInfo(int index) const {
    // Null stands for both an empty cell and a bad number; a caller that must tell them apart
    // tests IsCell itself.
    if (!BoardRules::IsCell(index)) return nullptr;
    return BoardView::Current()->InfoAt(index);
}
