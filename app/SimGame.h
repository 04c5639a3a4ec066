#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "app/BotSearch.h"
#include "rules/BlockTypes.h"
#include "rules/BoardRules.h"
#include "rules/ComposeData.h"
#include "rules/GenerateData.h"

class PropScoreData;

// One profile's games played on the rules alone, without a scene, screens or store: the turn flow, the merge
// chains, bombs, props, the revive and the trees' rewards, with the board view's part (what a merge, a blast,
// a new piece or a prop does to the cells, the score it earns, the order in which its end is reported) done
// on a board of records. What the screens would show or time is left out; the seconds the sequences would
// take are added up from their durations.
class SimGame {
public:
    using Board = BotSearch::Board;

    // The tuning numbers the rules and the sequences read.
    struct Tuning {
        int bombCirLevel = 5;
        int bombVerHorCount = 5;
        int propBaseNum = 1;
        int propAdNum = 1;
        float timeComposeWaitUp = 0.2f;
        float timeCreateWait = 0.5f;
        float propDirectionInterval = 0.5f;
    };

    // One step of the tutorial's script: the blocks it puts down, and the drag or the tap its hand shows.
    struct TutorialStep {
        std::vector<GenerateData> blocks;
        int pressed = -1;
        int dropped = -1;
        int tapped = -1;
    };

    // What a player of the game counts, heard as the screens hear it.
    struct Hooks {
        // A merge was found (by a move or a new piece); not during the tutorial.
        std::function<void(const ComposeData&)> merged;
        // A prop was spent; not during the tutorial.
        std::function<void()> propUsed;
        // The revive put its bomb down.
        std::function<void()> revived;
        // A tree milestone granted props; not during the tutorial.
        std::function<void()> propEarned;
    };

    // videoSeconds: how long a rewarded video runs (the revive's, a prop's, the double-score box's).
    SimGame(const Tuning& tuning, std::vector<TutorialStep> tutorial, Hooks hooks, double videoSeconds = 0);

    // A new profile's first launch: the tutorial's first step is on the board.
    void Boot();

    // ---- the player's actions, each played out with all it sets going ----

    // Drags the block on from (with its partner) to to; false when the drop is refused.
    bool Move(int from, int to);
    // Taps the bomb on a cell; false when the cell holds no bomb.
    bool Tap(int cell);
    // Aims a prop at a cell, spending an owned one, else a video use (withVideo); false when neither is there.
    bool UseProp(GamePropType type, int cell, bool withVideo);
    // The revive: its video plays to the end, and the game goes on with an ultimate bomb.
    void Revive();
    // Play again (the game-over screen) or restart (the settings): a new game from score 0.
    void PlayAgain();
    // Turns on the HUD's double-score box: offered after a wait in play, it doubles every score for two
    // minutes once taken. Its waits run on the clock the bot's screens would show, step by step: the
    // sequences, the finger's steps, the dialogs and videos the bot goes through.
    void OfferDoubleScoreBox() { mBox.emplace(); }
    // Whether the box is offered now, and taking it (its video watched to the end).
    bool BoxOffered() const { return mBox && mBox->shown && !mBox->doubleUntil; }
    void TakeBox();

    // ---- what the player sees ----

    const Board& board() const { return mBoard; }
    // Whether the tutorial is still to be played.
    bool InTutorial() const { return mTutorialPending; }
    // Whether the HUD shows the prop buttons: not while the tutorial's screen is open, which it stays until
    // the player's first touch once its last step (the first game's start) has begun.
    bool PropButtonsShown() const { return !mTutorialPending && !mTutorialScreen; }
    // The step whose hand shows, while the tutorial is pending.
    const TutorialStep* HandStep() const;
    // Whether the dialog of props earned shows, and closing it (the board waits for that).
    bool RewardShown() const { return mRewardShown; }
    void CloseReward();
    // Whether the board takes a move, a tap or a prop now.
    bool TakesInput() const { return mCanInput && mLater.empty() && !mRewardShown; }
    GamePlayState state() const { return mState; }
    // Whether the game-over screen offers the revive.
    bool OffersRevive() const { return mState == GamePlayState::GameOver && mCanRevive; }
    int score() const { return mScore; }
    int playCount() const { return mPlayCount; }
    int combo() const { return mCombCount; }
    int trees() const { return mTreeNum; }
    int props(GamePropType type) const { return mPropNum[Slot(type)]; }
    int videoProps(GamePropType type) const { return mPropAdNum[Slot(type)]; }
    // Seconds the bot's clock has run so far: the sequences and the steps of the player's actions.
    double seconds() const { return mNow; }

private:
    // Which view event reports the end of a blast chain.
    enum class BlastReport { Circle, AutoCircle, Line };
    // Which view event reports the end of a merge.
    enum class MergeReport { Player, Auto, Prop };

    static std::size_t Slot(GamePropType type) { return static_cast<std::size_t>(type); }
    MapsInfo View() const;

    // ---- the rules ----
    void NewGame();
    void ClearData();
    void FirstEnterGame();
    void OnPutOn(int index);
    void OnPutChess(int index);
    void ContinuePlayerChain();
    void OnGeneratePutOn(int index);
    void ContinueAutoChain();
    void OnPutComposeFinish(int index);
    void OnAutoComposeFinish(int index);
    void OnGenerateBlockFinish(int index);
    bool SortCheckChess(bool autoChain);
    void OnRoundEnemy();
    void OnRoundMe();
    void StartPlayerTurn();
    void OnUseDirBomb(int index, BlcokType kind);
    void OnUseUltimateBomb(int index, bool autoBlast);
    void OnUseProp(GamePropType type, int index);
    void ResetProp();
    void AddPartner(int index);
    // The combo counter after one more merge, blast or prop, kept to the rules' most.
    int NextComb();

    // ---- the board view ----
    void PlaceBlocks(const std::vector<GenerateData>& blocks);
    void PlayCompose(const ComposeData& data, MergeReport report);
    void MapCompose(const ComposeData& data);
    void ClearLinks(int index);
    void ClearBlockTile(int index);
    int LinkedIndex(int index) const;
    void AddScore(int score);
    void PlayGenerate(std::vector<GenerateData> piece);
    void JoinBlastChain(BlastReport report);
    void LeaveBlastChain();
    void MapUseBomb(const ComposeData& data);
    void OnBombDir(const ComposeData& data);
    void ClearAndChain(const ComposeData& data);
    void PlayBreakLink();
    void OnRevive(int index);

    // ---- the HUD's double-score box ----
    // Moves the clock on to a time, doing on the way what the box times.
    void AdvanceTo(double until);
    // Moves the clock on to the frame of a tap: the frame handles its input before its sequences, so what the
    // box times in it comes after the tap's action.
    void InputAt(double at);
    void BoxTick();
    // How long after a change the HUD's counter shows the score and looks at the box.
    double ScoreShownAfter() const;
    void CheckWatchAd();
    void DrawBoxWait();
    void ResetBox();
    void ExitBox();

    // ---- trees ----
    void ResumeInitTree(int count);
    void CreatePlant();

    // ---- the tutorial script ----
    // A press of the player's finger.
    void Touch();
    void TutorialsNext();
    void FinishTutorials();

    // ---- sequences: what the view does later ----
    void After(double seconds, std::function<void()> run);
    // Runs what is due, in time order, until nothing is left.
    void Settle();

    struct Later {
        double at;
        std::uint64_t order;
        std::function<void()> run;
        bool operator>(const Later& other) const { return at != other.at ? at > other.at : order > other.order; }
    };

    Tuning mTuning;
    std::vector<TutorialStep> mTutorial;
    Hooks mHooks;
    double mVideoSeconds;

    Board mBoard;
    std::vector<int> mWaitForCheck;
    bool mIsMerage = false;
    int mIsAuto = 0;
    bool mCanInput = false;
    GamePlayState mState = GamePlayState::None;
    int mScore = 0;
    int mCombCount = 0;
    int mPlayCount = 0;
    bool mCanRevive = true;
    std::array<int, 2> mPropNum{};
    std::array<int, 2> mPropAdNum{};
    int mTreeNum = 0;
    // A dialog of props earned shows, to be closed before the next turn.
    bool mRewardShown = false;
    const PropScoreData* mNextTree = nullptr;
    bool mTutorialPending = false;
    bool mTutorialScreen = false;
    std::size_t mTutorialIndex = 0;
    const TutorialStep* mStep = nullptr;

    struct BlastChain {
        BlastReport report;
        int pending = 0;
    };
    std::optional<BlastChain> mBlastChain;
    // The quiet time after the last line blast of a chain: running, and which start of it counts.
    bool mLineQuiet = false;
    std::uint64_t mLineQuietStart = 0;

    struct Box {
        int watched = 0;
        double openTime = 0;
        double need = -1;
        std::optional<double> waitEnds;
        std::optional<double> scoreShown;
        bool shown = false;
        std::optional<double> doubleUntil;
    };
    std::optional<Box> mBox;
    // The last frame in which the HUD's prop buttons move.
    double mPropButtonsMove = 0;
    // The rules run inside the view's tween step (a drop's landing).
    bool mInTweenStep = false;
    int mScoreDouble = 1;

    std::priority_queue<Later, std::vector<Later>, std::greater<>> mLater;
    std::uint64_t mOrder = 0;
    double mNow = 0;
};
