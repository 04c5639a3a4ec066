#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Event.h"
#include "engine/Coroutine.h"
#include "engine/Handle.h"
#include "rules/BlockTypes.h"
#include "ui/EndlessGameUI/EndlessGameUIBase.h"
#include "ui/VideoRequests.h"

namespace engine {
class Animator;
}  // namespace engine
class ComboItem;
class GameProp;
class LevelTile;
class PropScoreData;

// The in-game HUD, shown for the whole run: score, best score, trees, the two props and the choice of a
// prop's cell, the double-score box, the praise and score pop-ups, the game-start and game-over animations,
// and the settings, share and rate buttons.
class EndlessGameUI : public EndlessGameUIBase {
public:
    static constexpr const char* NAME = "EndlessGameUI";
    // The rewarded video that starts a double-score period.
    static constexpr const char* kBoxVideo = "pointBuff";

    // A prop is chosen and waits for its cell: the board takes a tap as the prop's target and refuses drags.
    // Like the chosen prop, one for each game.
    static bool& IsUsingProp();
    // The chosen prop; Count when none is.
    static GamePropType& ChoosePropType();

    // Length of a double-score period in seconds.
    int BoxAddTime = 120;

    // The praise of a merge chain: "nice" for 2 merges up to "genius" for 8 and more; empty below 2.
    static std::string ComboName(int count);
    // The analytics event of a settled score, one of the twelve "Game_Score_" bands.
    static std::string ScoreBucket(int score);

    void OnInitialize(engine::GameObject* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnDestory() override;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override;
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override;
    // The HUD's own texts on show (the prop's tip, the bonus box's caption) follow a change of language at once.
    void OnChangeLanguage(EAppLanguage language) override;

    // A game begins or continues: the start animation, the board and planet brought in, the HUD reset.
    void OnGameStart();
    // The game is over: no box, the end animation (which opens the game-over screen), the record shown.
    void OnGameOver();
    // Follows the profile's score: counts the shown score up to it.
    void OnUpdateCurScore(int curscore);
    // Shows the counted-up score, and the best score, raising it when beaten.
    void UpdateScore();
    // Floats the gained score up from a cell.
    void OnScoreAdd(LevelTile* target, int score);
    // The praise of a chain of count merges, with its voice.
    void OnPlayComboSound(int count);
    void OnPlayAmazing();
    void OnPlayNewRecord();
    // Props earned at a tree milestone: added, announced by the reward dialog.
    void AddProp(const PropScoreData& reward);
    // Shows both prop buttons with the owned counts.
    void UpdateProp();
    // Shows one prop button: its count, or its video mark when none is owned, greyed when it cannot be used.
    void UpdateProp(GamePropType type, int num);
    // Opens (state true) or leaves the choice of a cell for the prop type.
    void SetUsePropUIState(bool state, GamePropType type);
    // The chosen prop's cell was tapped: spends an owned prop, or plays a video for one.
    void ConfirmUseProp(int index);
    // The back key while a prop is being chosen: leaves the choice, as its close button does; false when no
    // choice is open, or while its video plays (the back key then closes the video).
    static bool LeaveProp();
    // Offers the double-score box when its waiting time is over.
    void CheckWatchAd();
    // Shows the box button.
    void EnterTreasureBox();
    // Withdraws the box and ends a running double-score period.
    void ExitTreasureBox();
    // Shows the tree count.
    void UpdateTreeNum(int tree);
    // Hides the prop buttons while the first-game tutorial runs.
    void OnUpdateTutorials();

    // What the HUD shows and holds, for the screens that follow it and for tests.
    bool newRecord() const { return _newRecord; }
    float boxNeedTime() const { return openBoxNeedTime; }
    bool adLock() const { return mAdLock; }

private:
    void BindingBtnEvent();
    void ResetUI();
    void ShowScoreNumAnim(float delay);
    engine::Coroutine PlayComboSound(std::string name, int count, float delay, bool playSound);
    void ChooseProp(GamePropType type, engine::Animator* shake);
    void UseAdProp(GamePropType type);
    void BtnEvntWatchAD();
    void WatchAdBack();
    void SetWatchedAdCount(int count);
    void UpdateWatchAdNeedTime();
    engine::Coroutine BoxWait(float seconds);
    engine::Coroutine BoxAddCountDown();
    void SendScoreEvent();
    void Share();
    // The answer of a video this HUD waits for, told apart by its placement.
    void OnVideoAnswer(const std::string& eventtype, bool watched);
    void PropVideoWatched(GamePropType type);
    // Uses the prop a watched video paid for once the board comes to rest; a game that ends first keeps it unspent.
    engine::Coroutine UsePropVideoAtRest(GamePropType type);
    void UsePropVideo(GamePropType type);
    void PropVideoFailed(GamePropType type);
    void BoxVideoWatched();
    void BoxVideoFailed();
    static std::optional<GamePropType> PropOfVideo(const std::string& eventtype);
    // Video results waited for are dropped: a later result finds nothing to act on.
    void ForgetVideoRequests();
    // The board takes a prop now: the game is on and no merge, blast, piece or drop is in flight.
    static bool BoardTakesProp();
    // Writes the tip of the prop being chosen (none when no prop is), and the bonus box's caption while it is offered.
    void WriteUseTip(GamePropType type, EAppLanguage language);
    void WriteBoxCaption(EAppLanguage language);
    // The game is on but its board is still moving: a prop press is answered, not taken.
    static bool BoardBusy();
    // Tells the player that a prop waits for the board to come to rest: the button's shake (when given) and a toast.
    static void AnswerBusy(engine::Animator* shake);
    static GameProp* Props();
    static bool RewardedVideosOn();
    static bool BoxVideoReady();

    engine::Animator* GameUIAnim = nullptr;
    engine::Animator* AnimPropNumber = nullptr;
    engine::Animator* AnimPropDirection = nullptr;
    int _recordScore = -1;
    int _curScore = 0;
    bool _newRecord = false;
    int LastChangeScore = 0;
    engine::Handle<ComboItem> _comboItem;
    engine::GameObject* mCenterSize = nullptr;
    int mPropTargetIndex = 0;
    bool mAdLock = false;
    // The prop and box videos this HUD asked for and still waits for.
    VideoRequests mVideos{[this](const std::string& placement, bool watched) { OnVideoAnswer(placement, watched); }};
    bool isCanWatchAd = false;
    int _watchedAdCount = 0;
    float openBoxTime = 0;
    float openBoxNeedTime = -1;
    int _curBoxAddTime = 0;
    engine::CoroutineHandle _corBoxCountDown;
    engine::CoroutineHandle mBoxWait;
};
