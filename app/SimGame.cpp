#include "app/SimGame.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "engine/Log.h"
#include "progression/GameTreeManager.h"
#include "rules/GameLogic.h"
#include "rules/GenerateHelper.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"
#include "rules/GameProp.h"

namespace {

// The board view's timings that are not tuning numbers: a drop's flight, a merging copy's flight per cell, a
// circle bomb's fuse and aftermath, the quiet time after line blasts.
constexpr double kDropFlight = 0.3;
constexpr double kFlightPerCell = 0.2;
constexpr double kCircleFuse = 1.85;
constexpr double kCircleAftermath = 1.0;
constexpr double kLineQuiet = 0.5;
// The bot's clock steps by 1/16 s, so every wait ends on the first step at or after its time, and even a
// wait of nothing lasts until the next step.
constexpr double kStep = 1.0 / 16;
// Steps the bot's finger runs for a drag and for a tap, from the press to the release.
constexpr int kDragSteps = 4;
constexpr int kTapSteps = 2;
// Steps from the press of a prop's button (a step for the bot to see it still, the press) to the tap on its cell.
constexpr int kPropButtonSteps = 3;

// The HUD's box: its first two waits and the later ones (seconds, upper bound excluded), how long a double
// score lasts, and the steps a press of the box takes.
constexpr int kFirstBoxWaitMin = 120, kFirstBoxWaitMax = 180, kLaterBoxWaitMin = 30, kLaterBoxWaitMax = 60, kFirstBoxes = 2;
constexpr double kDoubleSeconds = 120;
constexpr int kBoxPressSteps = 3;
// The score counter's delay and tween after each change. The tween takes its first step, one clock step (the
// frame in which anything happens is one step long, jumps of the clock included), in the frame it starts in;
// one that starts within the frame's tween step (as a drop's landing does) waits for the next frame, five steps.
constexpr double kScoreShown = 0.3;
constexpr int kScoreShownInTweenSteps = 5;
// A box that needs a video: the steps from the press to the bot's next look at the board, which waits for the
// video to come back when it takes longer.
constexpr int kBoxVideoPressSteps = 4;
// Steps from the start of a new game to its first move, and the seconds the HUD's game-start clip moves the
// prop buttons for.
constexpr int kNewGameSteps = 4;
constexpr double kPropButtonsClip = 0.55;
// Steps the bot takes to close the dialog of props earned before its next turn.
constexpr int kRewardCloseSteps = 7;

// A wait's end on the clock's steps; a rewarded video, which plays a frame a step until its seconds have run,
// ends the same way.
double OnStep(double seconds) { return std::max(1.0, std::ceil(seconds / kStep - 1e-6)) * kStep; }

// The whole steps a wait of the given seconds takes, none for none.
double Steps(double seconds) { return std::max(0.0, std::ceil(seconds / kStep - 1e-6)) * kStep; }

bool IsLineBomb(BlcokType type) { return type == BlcokType::BombHor || type == BlcokType::BombVer; }

bool IsCircleBomb(BlcokType type) { return type == BlcokType::BombCir || type == BlcokType::UltimateBomb; }

// The longest flight of a merge's copies onto its target, in seconds.
double Flight(const ComposeData& data, const BotSearch::Board& board) {
    double longest = 0;
    const int tx = data.mTargetIndex % 5, ty = data.mTargetIndex / 5;
    for (int idx : data.mComposeIndexs) {
        if (idx == data.mTargetIndex || !BoardRules::IsCell(idx) || !board[idx]) continue;
        const float dx = static_cast<float>(tx - idx % 5), dy = static_cast<float>(ty - idx / 5);
        longest = std::max(longest, static_cast<double>(std::sqrt(dx * dx + dy * dy) * static_cast<float>(kFlightPerCell)));
    }
    return longest;
}

std::vector<int> AllCells() {
    std::vector<int> cells(BoardRules::kCellCount);
    for (int i = 0; i < BoardRules::kCellCount; ++i) cells[i] = i;
    return cells;
}

}  // namespace

SimGame::SimGame(const Tuning& tuning, std::vector<TutorialStep> tutorial, Hooks hooks, double videoSeconds)
    : mTuning(tuning), mTutorial(std::move(tutorial)), mHooks(std::move(hooks)), mVideoSeconds(videoSeconds) {}

MapsInfo SimGame::View() const {
    MapsInfo view{};
    for (int i = 0; i < BoardRules::kCellCount; ++i) view[i] = mBoard[i] ? &*mBoard[i] : nullptr;
    return view;
}

void SimGame::After(double seconds, std::function<void()> run) { mLater.push({mNow + OnStep(seconds), mOrder++, std::move(run)}); }

void SimGame::Settle() {
    while (!mLater.empty()) {
        Later next = mLater.top();
        mLater.pop();
        AdvanceTo(next.at);
        next.run();
    }
    AdvanceTo(mNow);
}

void SimGame::CloseReward() {
    if (!mRewardShown) return;
    mRewardShown = false;
    AdvanceTo(mNow + kRewardCloseSteps * kStep);
}

// ---- a new profile ----

void SimGame::Boot() {
    // An empty store gives both counts of both props the starting number.
    mPropNum.fill(std::clamp(mTuning.propBaseNum, 0, GameProp::kMaxCount));
    mPropAdNum.fill(std::clamp(mTuning.propBaseNum, 0, GameProp::kMaxCount));
    mNextTree = ConfigManager::Instance()->PropScoreData.GetNextTree(mTreeNum);
    mTutorialPending = true;
    mTutorialScreen = !mTutorial.empty();
    if (mTutorial.empty()) {
        mTutorialPending = false;
        NewGame();
    } else {
        mBoard = {};
        TutorialsNext();
    }
    Settle();
}

// ---- the player's actions ----

void SimGame::Touch() {
    // Once its last step has started, the tutorial's screen closes at the first touch.
    if (!mTutorialPending) mTutorialScreen = false;
}

bool SimGame::Move(int from, int to) {
    Touch();
    if (!BoardRules::IsCell(from) || !mBoard[from] || mBoard[from]->mType != BlcokType::Common) return false;
    const MapsInfo view = View();
    if (!BoardRules::IsCanPutOn(view, &*mBoard[from], from, to)) return false;
    const BlockInfo moving = *mBoard[from];
    const int partner = BoardRules::GetBlockCognateMapIndex(&moving, from);
    const int landing = BoardRules::GetBlockCognateMapIndex(&moving, to);
    const std::optional<BlockInfo> partnerInfo = partner >= 0 ? mBoard[partner] : std::nullopt;
    mBoard[to] = moving;
    if (from != to && from != landing) mBoard[from].reset();
    if (partner >= 0) {
        mBoard[landing] = partnerInfo;
        if (partner != to && partner != landing) mBoard[partner].reset();
    }
    // The drop's flight starts in the finger's last step.
    AdvanceTo(mNow + (kDragSteps - 1) * kStep + OnStep(kDropFlight));
    mInTweenStep = true;
    OnPutOn(to);
    mInTweenStep = false;
    // The tutorial hears the end of the move after the rules.
    if (mTutorialPending) TutorialsNext();
    Settle();
    return true;
}

bool SimGame::Tap(int cell) {
    Touch();
    if (!BoardRules::IsCell(cell) || !mBoard[cell]) return false;
    const BlcokType kind = mBoard[cell]->mType;
    InputAt(mNow + kTapSteps * kStep);
    if (IsCircleBomb(kind)) OnUseUltimateBomb(cell, false);
    else if (IsLineBomb(kind)) OnUseDirBomb(cell, kind);
    else return false;
    Settle();
    return true;
}

bool SimGame::UseProp(GamePropType type, int cell, bool withVideo) {
    if (type != GamePropType::Number && type != GamePropType::Direction) return false;
    int& owned = mPropNum[Slot(type)];
    int& video = mPropAdNum[Slot(type)];
    const bool spendOwned = owned > 0;
    if (!spendOwned && !(withVideo && video > 0)) return false;
    Touch();
    // The bot presses the button once it stands still: a step after the last frame it moved in.
    const double seen = std::max(mNow, mPropButtonsMove) + kStep;
    InputAt(seen + (kPropButtonSteps - 1 + kTapSteps) * kStep);
    if (spendOwned) {
        --owned;
    } else {
        --video;
        AdvanceTo(mNow + OnStep(mVideoSeconds));
    }
    OnUseProp(type, cell);
    Settle();
    return true;
}

void SimGame::Revive() {
    // Only a game that is over can be revived; it is in play again, and input waits for the blast.
    if (mState != GamePlayState::GameOver) return;
    AdvanceTo(mNow + Steps(mVideoSeconds));
    mState = GamePlayState::Playing;
    const int x = GameRandom::Range(1, 4);
    const int y = GameRandom::Range(1, 4);
    const int cell = x + GlobalConst::MAP_WIDE * y;
    OnRevive(cell);
    if (mHooks.revived) mHooks.revived();
    ResetBox();
    Settle();
}

void SimGame::PlayAgain() {
    // The HUD's game-start clip moves the prop buttons; it takes its first step in the frame it starts in.
    mPropButtonsMove = mNow + Steps(kPropButtonsClip) - kStep;
    ClearData();
    NewGame();
    ResetBox();
    Settle();
    // The HUD starts the game's box wait a few steps before the board takes the first move.
    AdvanceTo(mNow + kNewGameSteps * kStep);
}

void SimGame::TakeBox() {
    if (!BoxOffered()) return;
    // A new profile's first box is free; every later one plays its video first.
    const bool video = mBox->watched > 0;
    AdvanceTo(mNow + kBoxPressSteps * kStep);
    const double pressed = mNow;
    ++mBox->watched;
    DrawBoxWait();
    if (video) AdvanceTo(mNow + OnStep(mVideoSeconds));
    mBox->openTime = mNow;
    mBox->doubleUntil = mNow + kDoubleSeconds;
    mScoreDouble = 2;
    if (video) AdvanceTo(std::max(mNow, pressed + kBoxVideoPressSteps * kStep));
}

// ---- the HUD's double-score box ----

double SimGame::ScoreShownAfter() const {
    if (mInTweenStep) return kScoreShownInTweenSteps * kStep;
    return std::ceil((kScoreShown - kStep) / kStep - 1e-6) * kStep;
}

void SimGame::AdvanceTo(double until) {
    // What the box times (the end of a double score, of a wait, the counter showing a score) happens at its
    // own step, before the clock moves past it.
    while (mBox) {
        std::optional<double> due;
        for (const std::optional<double>& at : {mBox->doubleUntil, mBox->waitEnds, mBox->scoreShown})
            if (at && *at <= until && (!due || *at < *due)) due = at;
        if (!due) break;
        mNow = std::max(mNow, *due);
        BoxTick();
    }
    mNow = std::max(mNow, until);
}

void SimGame::InputAt(double at) {
    // Times are whole steps: half a step short of the frame leaves what is due in it for after the input.
    AdvanceTo(at - kStep / 2);
    mNow = at;
}

void SimGame::BoxTick() {
    if (!mBox) return;
    // At one time the screens run the box's wait first (it started before the count-down it outlasts or ends
    // with), then the count-down, then the counter's tween.
    if (mBox->waitEnds && mNow >= *mBox->waitEnds) {
        mBox->waitEnds.reset();
        CheckWatchAd();
    }
    if (mBox->doubleUntil && mNow >= *mBox->doubleUntil) ExitBox();
    if (mBox->scoreShown && mNow >= *mBox->scoreShown) {
        mBox->scoreShown.reset();
        CheckWatchAd();
    }
}

void SimGame::CheckWatchAd() {
    if (mState != GamePlayState::Playing || mTutorialPending || mBox->shown) return;
    if (mBox->need <= 0) DrawBoxWait();
    if (mBox->doubleUntil) return;
    if (mNow >= mBox->openTime + mBox->need) mBox->shown = true;
}

void SimGame::DrawBoxWait() {
    mBox->need = mBox->watched < kFirstBoxes ? GameRandom::BoxRange(kFirstBoxWaitMin, kFirstBoxWaitMax)
                                             : GameRandom::BoxRange(kLaterBoxWaitMin, kLaterBoxWaitMax);
    mBox->waitEnds = mNow + mBox->need;
}

void SimGame::ResetBox() {
    if (!mBox) return;
    mBox->need = -1;
    mBox->waitEnds.reset();
    mBox->openTime = mNow;
    ExitBox();
}

void SimGame::ExitBox() {
    mScoreDouble = 1;
    mBox->doubleUntil.reset();
    mBox->shown = false;
}

const SimGame::TutorialStep* SimGame::HandStep() const { return mTutorialPending ? mStep : nullptr; }

// ---- lifecycle ----

void SimGame::NewGame() {
    mScore = 0;
    ++mPlayCount;
    mWaitForCheck.clear();
    ResetProp();
    mCombCount = 0;
    mCanInput = false;
    mBoard = {};
    mState = GamePlayState::Ready;
    const int count = GameRandom::Range(GlobalConst::ONINIT_GENERATE_MIN_COUNT, GlobalConst::ONINIT_GENERATE_MAX_COUNT);
    const std::vector<GenerateData> board = GenerateHelper::GeInitGenerateDataNew(count, AllCells(), mPlayCount);
    // The view places the opening board at once and gives the game its revive and its planet.
    PlaceBlocks(board);
    mCanRevive = true;
    ResumeInitTree(0);
    mState = GamePlayState::Playing;
    StartPlayerTurn();
}

void SimGame::ClearData() {
    mCanInput = false;
    mIsMerage = false;
    mScore = 0;
    mIsAuto = 0;
    mWaitForCheck.clear();
    mCombCount = 0;
}

void SimGame::FirstEnterGame() {
    ++mPlayCount;
    mWaitForCheck.clear();
    ResetProp();
    mCanInput = false;
    mState = GamePlayState::Ready;
    const int count = GameRandom::Range(GlobalConst::ONINIT_GENERATE_MIN_COUNT, GlobalConst::ONINIT_GENERATE_MAX_COUNT);
    const std::vector<GenerateData> board = GenerateHelper::GeInitGenerateDataNew(count, AllCells(), mPlayCount);
    PlaceBlocks(board);
    mState = GamePlayState::Playing;
    StartPlayerTurn();
}

void SimGame::ResetProp() {
    mPropNum.fill(std::clamp(mTuning.propBaseNum, 0, GameProp::kMaxCount));
    mPropAdNum.fill(std::clamp(mTuning.propAdNum, 0, GameProp::kMaxCount));
}

// ---- turns and chains ----

int SimGame::NextComb() {
    mCombCount = std::min(mCombCount + 1, GameLogic::kMostComb);
    return mCombCount;
}

void SimGame::OnPutOn(int index) {
    mCanInput = false;
    mIsMerage = false;
    mIsAuto = 0;
    OnPutChess(index);
}

void SimGame::AddPartner(int index) {
    mWaitForCheck.push_back(index);
    const BlockInfo* info = BoardRules::IsCell(index) && mBoard[index] ? &*mBoard[index] : nullptr;
    if (const int partner = BoardRules::GetBlockCognateMapIndex(info, index); partner != -1) mWaitForCheck.push_back(partner);
    std::sort(mWaitForCheck.begin(), mWaitForCheck.end());
}

void SimGame::OnPutChess(int index) {
    AddPartner(index);
    ContinuePlayerChain();
}

void SimGame::ContinuePlayerChain() {
    if (SortCheckChess(false)) return;
    if (!mIsMerage) mCombCount = 0;
    OnRoundEnemy();
}

void SimGame::OnGeneratePutOn(int index) {
    mIsAuto = 1;
    AddPartner(index);
    ContinueAutoChain();
}

void SimGame::ContinueAutoChain() {
    if (SortCheckChess(true)) return;
    mIsAuto = 0;
    OnRoundMe();
}

void SimGame::OnPutComposeFinish(int index) {
    if (!BoardRules::IsCell(index)) {
        engine::Debug::LogError("Error index = " + std::to_string(index));
    } else if (!mBoard[index]) {
        engine::Debug::LogError("OnPutComposeFinish Error index = " + std::to_string(index));
    } else {
        OnPutChess(index);
        return;
    }
    if (!mCanInput && mState == GamePlayState::Playing) ContinuePlayerChain();
}

void SimGame::OnAutoComposeFinish(int index) {
    if (BoardRules::IsCell(index) && mBoard[index]) {
        OnGeneratePutOn(index);
        return;
    }
    engine::Debug::LogError("OnAutoComposeFinish Error index = " + std::to_string(index));
    if (!mCanInput && mState == GamePlayState::Playing) ContinueAutoChain();
}

void SimGame::OnGenerateBlockFinish(int index) {
    if (BoardRules::IsCell(index)) {
        OnGeneratePutOn(index);
        return;
    }
    engine::Debug::LogError("Error index = " + std::to_string(index));
    if (!mCanInput && mState == GamePlayState::Playing) {
        mIsAuto = 1;
        ContinueAutoChain();
    }
}

bool SimGame::SortCheckChess(bool autoChain) {
    const MapsInfo view = View();
    while (!mWaitForCheck.empty()) {
        std::vector<GenerateData> candidates;
        for (int entry : mWaitForCheck) {
            if (!BoardRules::IsCell(entry)) {
                engine::Debug::LogError("SortCheckChess error index = " + std::to_string(entry));
                return false;
            }
            if (view[entry] != nullptr) candidates.push_back(GenerateData{*view[entry], entry});
        }
        if (candidates.empty()) {
            mWaitForCheck.clear();
            return false;
        }
        const int examined = std::min_element(candidates.begin(), candidates.end())->index;
        std::vector<int> group;
        BoardRules::CheckMatchs(view, examined, group);
        mWaitForCheck.erase(std::find(mWaitForCheck.begin(), mWaitForCheck.end(), examined));
        if (group.size() < 3) continue;

        ComposeData data;
        data.mComposeIndexs = std::move(group);
        data.mTargetIndex = examined;
        data.mBlcokType = BoardRules::MergeResult(view, data, mTuning.bombCirLevel, mTuning.bombVerHorCount, true);
        data.mCombCount = NextComb();
        mWaitForCheck.push_back(examined);
        mIsMerage = true;
        PlayCompose(data, autoChain ? MergeReport::Auto : MergeReport::Player);
        if (mHooks.merged && !mTutorialPending) mHooks.merged(data);
        return true;
    }
    return false;
}

void SimGame::OnRoundEnemy() {
    if (mTutorialPending) return;
    std::vector<int> empty;
    for (int i = 0; i < BoardRules::kCellCount; ++i)
        if (!mBoard[i]) empty.push_back(i);
    std::vector<GenerateData> piece = GenerateHelper::GetGenerateDataByScore(mScore, empty, mPlayCount);
    // With no piece to place the turn passes straight back.
    if (piece.empty()) {
        OnRoundMe();
        return;
    }
    PlayGenerate(std::move(piece));
}

void SimGame::OnRoundMe() {
    if (BoardRules::CheckGameOver(View())) {
        mState = GamePlayState::GameOver;
        mCanInput = false;
        if (mBox) ExitBox();
        return;
    }
    StartPlayerTurn();
}

void SimGame::StartPlayerTurn() { mCanInput = true; }

// ---- bombs and props ----

void SimGame::OnUseDirBomb(int index, BlcokType kind) {
    if (!BoardRules::IsCell(index)) return;
    ComposeData data;
    data.mComposeIndexs = BoardRules::DirBombCells(View(), index, kind);
    data.mTargetIndex = index;
    data.mBlcokType = kind;
    data.mCombCount = NextComb();
    OnBombDir(data);
}

void SimGame::OnUseUltimateBomb(int index, bool autoBlast) {
    if (!BoardRules::IsCell(index)) return;
    ComposeData data;
    BoardRules::CheckBombMatch(View(), index, data.mComposeIndexs);
    data.mTargetIndex = index;
    data.mBlcokType = BlcokType::UltimateBomb;
    data.mCombCount = mCombCount;
    JoinBlastChain(autoBlast ? BlastReport::AutoCircle : BlastReport::Circle);
    MapUseBomb(data);
}

void SimGame::OnUseProp(GamePropType type, int index) {
    ComposeData data;
    data.mTargetIndex = index;
    if (type == GamePropType::Number) {
        // A merge onto a cell without a block has nothing to raise.
        if (!BoardRules::IsCell(index) || !mBoard[index]) return;
        data.mComposeIndexs = BoardRules::SameBlockCells(View(), index);
        data.mBlcokType = BoardRules::MergeResult(View(), data, mTuning.bombCirLevel, mTuning.bombVerHorCount, false);
        data.mCombCount = NextComb();
    } else {
        data.mComposeIndexs = BoardRules::LinkedCells(View());
    }
    mCanInput = false;
    if (mHooks.propUsed && !mTutorialPending) mHooks.propUsed();
    if (type == GamePropType::Direction) PlayBreakLink();
    else PlayCompose(data, MergeReport::Prop);
}

// ---- the board view ----

void SimGame::PlaceBlocks(const std::vector<GenerateData>& blocks) {
    for (const GenerateData& block : blocks) {
        if (!BoardRules::IsCell(block.index)) {
            engine::Debug::LogError("GenerageBlockTile error index = " + std::to_string(block.index));
            continue;
        }
        mBoard[block.index] = block.mBlcokInfo;
    }
}

int SimGame::LinkedIndex(int index) const {
    const BlockInfo& record = *mBoard[index];
    for (BlockDir dir : Grid::kDirections)
        if (record.GetDirFlag(dir)) return CommonFunction::FindDirIndex(index, dir);
    return -1;
}

void SimGame::ClearLinks(int index) {
    if (mBoard[index]) mBoard[index]->SetDir(0);
}

void SimGame::ClearBlockTile(int index) {
    if (!BoardRules::IsCell(index) || !mBoard[index]) return;
    if (const int partner = LinkedIndex(index); partner >= 0) ClearLinks(partner);
    mBoard[index].reset();
}

void SimGame::AddScore(int score) {
    const std::int64_t sum = static_cast<std::int64_t>(mScore) + score;
    mScore = static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
    // The HUD's counter shows the new score a moment later, and then looks at the box.
    if (mBox && score != 0) mBox->scoreShown = mNow + ScoreShownAfter();
}

void SimGame::PlayCompose(const ComposeData& data, MergeReport report) {
    auto finish = [this, report](int index) {
        switch (report) {
            case MergeReport::Player:
            case MergeReport::Prop: OnPutComposeFinish(index); break;
            case MergeReport::Auto: OnAutoComposeFinish(index); break;
        }
    };
    if (!BoardRules::IsCell(data.mTargetIndex) || !mBoard[data.mTargetIndex]) {
        engine::Debug::LogError("merge target without a block, index = " + std::to_string(data.mTargetIndex));
        After(0, [finish, target = data.mTargetIndex] { finish(target); });
        return;
    }
    const int levelBefore = mBoard[data.mTargetIndex]->mLevel;
    const double flight = Flight(data, mBoard);
    MapCompose(data);
    // Counted wide and held to the int range, as the board view counts it.
    const std::int64_t points = std::int64_t{levelBefore} *
                                (std::int64_t{data.mCombCount} + static_cast<int>(data.mComposeIndexs.size()) - 1) * mScoreDouble * 10;
    AddScore(static_cast<int>(std::clamp<std::int64_t>(points, 0, std::numeric_limits<int>::max())));
    // The copies' flight and the wait after their landing are two waits, each ending on a clock step.
    After(OnStep(flight) + mTuning.timeComposeWaitUp, [this, finish, target = data.mTargetIndex] {
        finish(target);
        CreatePlant();
    });
}

void SimGame::MapCompose(const ComposeData& data) {
    BlockInfo& target = *mBoard[data.mTargetIndex];
    target.mLevel = static_cast<std::uint8_t>(data.mBlockLv);
    target.mType = data.mBlcokType;
    if (const int partner = LinkedIndex(data.mTargetIndex); partner >= 0) {
        ClearLinks(partner);
        ClearLinks(data.mTargetIndex);
    }
    for (int idx : data.mComposeIndexs)
        if (idx != data.mTargetIndex) ClearBlockTile(idx);
}

void SimGame::PlayGenerate(std::vector<GenerateData> piece) {
    PlaceBlocks(piece);
    After(mTuning.timeCreateWait, [this, first = piece.front().index] { OnGenerateBlockFinish(first); });
}

void SimGame::JoinBlastChain(BlastReport report) {
    if (!mBlastChain) mBlastChain = BlastChain{report, 0};
    ++mBlastChain->pending;
}

void SimGame::LeaveBlastChain() {
    if (!mBlastChain || --mBlastChain->pending > 0) return;
    const BlastReport report = mBlastChain->report;
    mBlastChain.reset();
    if (report == BlastReport::AutoCircle) {
        if (BoardRules::MapIsNull(View())) OnRoundEnemy();
        else StartPlayerTurn();
        return;
    }
    OnRoundEnemy();
    // The tutorial hears a tapped bomb's end after the rules.
    if (mTutorialPending) TutorialsNext();
}

void SimGame::MapUseBomb(const ComposeData& data) {
    After(kCircleFuse, [this, data] {
        ClearAndChain(data);
        After(kCircleAftermath, [this] {
            LeaveBlastChain();
            CreatePlant();
        });
    });
}

void SimGame::OnBombDir(const ComposeData& data) {
    // One end for every line blast of a chain: a new blast starts the quiet time again.
    if (!mLineQuiet) JoinBlastChain(BlastReport::Line);
    mLineQuiet = true;
    After(kLineQuiet, [this, start = ++mLineQuietStart] {
        if (start != mLineQuietStart) return;
        mLineQuiet = false;
        LeaveBlastChain();
    });
    ClearAndChain(data);
    CreatePlant();
}

void SimGame::ClearAndChain(const ComposeData& data) {
    int score = 0;
    for (int idx : data.mComposeIndexs)
        if (BoardRules::IsCell(idx) && mBoard[idx] && mBoard[idx]->mType == BlcokType::Common) score += mBoard[idx]->mLevel;
    AddScore(score * mScoreDouble);
    ClearBlockTile(data.mTargetIndex);
    std::vector<std::pair<int, BlcokType>> caught;
    for (int idx : data.mComposeIndexs) {
        if (BoardRules::IsCell(idx) && mBoard[idx] && (IsLineBomb(mBoard[idx]->mType) || IsCircleBomb(mBoard[idx]->mType)))
            caught.emplace_back(idx, mBoard[idx]->mType);
        ClearBlockTile(idx);
    }
    for (const auto& [idx, kind] : caught) {
        if (IsLineBomb(kind)) OnUseDirBomb(idx, kind);
        else OnUseUltimateBomb(idx, true);
    }
}

void SimGame::PlayBreakLink() {
    double sweep = 0;
    for (const std::vector<int>& diagonal : GlobalConst::SCANMAPINDEX) {
        bool started = false;
        for (int idx : diagonal) {
            started = started || mBoard[idx].has_value();
            if (started) sweep += mTuning.propDirectionInterval;
        }
    }
    After(sweep, [this] {
        for (auto& cell : mBoard)
            if (cell) cell->SetDir(0);
        StartPlayerTurn();
    });
}

void SimGame::OnRevive(int index) {
    mCanRevive = false;
    if (!mBoard[index]) mBoard[index] = BlockInfo();
    mBoard[index]->mType = BlcokType::UltimateBomb;
    OnUseUltimateBomb(index, true);
}

// ---- trees ----

void SimGame::ResumeInitTree(int count) {
    mTreeNum = count;
    mNextTree = ConfigManager::Instance()->PropScoreData.GetNextTree(mTreeNum);
}

void SimGame::CreatePlant() {
    mTreeNum = std::min(mTreeNum + 1, GameTreeManager::kMostTrees);
    // Every row reached is granted once, in table order.
    const std::vector<const PropScoreData*>& rows = ConfigManager::Instance()->PropScoreData.GetDataList();
    while (mNextTree && mTreeNum >= mNextTree->TreeNum) {
        const PropScoreData* due = mNextTree;
        auto at = std::find(rows.begin(), rows.end(), due);
        mNextTree = at != rows.end() && std::next(at) != rows.end() ? *std::next(at) : nullptr;
        if (!mTutorialPending) {
            mRewardShown = true;
            if (mHooks.propEarned) mHooks.propEarned();
        }
        const bool known = due->PropType == GamePropType::Number || due->PropType == GamePropType::Direction;
        if (!known || due->Num <= 0) {
            engine::Debug::LogError("prop reward " + std::to_string(due->ID) + " grants nothing: type " +
                                    std::to_string(due->pType) + ", Num " + std::to_string(due->Num));
            continue;
        }
        int& owned = mPropNum[Slot(due->PropType)];
        owned = static_cast<int>(std::clamp<long long>(static_cast<long long>(owned) + due->Num, 0, GameProp::kMaxCount));
    }
}

// ---- the tutorial ----

void SimGame::TutorialsNext() {
    if (mTutorialIndex >= mTutorial.size()) {
        FinishTutorials();
        mTutorialScreen = false;
        mStep = nullptr;
        return;
    }
    mStep = &mTutorial[mTutorialIndex++];
    if (mTutorialIndex == mTutorial.size()) {
        FirstEnterGame();
        FinishTutorials();
    }
    std::vector<GenerateData> blocks;
    std::array<bool, BoardRules::kCellCount> taken{};
    for (const GenerateData& block : mStep->blocks) {
        if (!BoardRules::IsCell(block.index) || mBoard[block.index] || taken[block.index]) {
            engine::Debug::LogError("tutorial block skipped: cell " + std::to_string(block.index) + " is taken or off the board");
            continue;
        }
        taken[block.index] = true;
        blocks.push_back(block);
    }
    PlaceBlocks(blocks);
    mState = GamePlayState::Playing;
    mCanInput = true;
}

void SimGame::FinishTutorials() { mTutorialPending = false; }
