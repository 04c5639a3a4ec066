#pragma once
#include <memory>
#include <string>

#include "engine/Coroutine.h"
#include "platform/ScreenShotTool.h"
#include "ui/GameOverUI/GameOverUIBase.h"
#include "ui/VideoRequests.h"

// The result of a game, the revive offer with its count-down, and the ways into the next game: play
// again, play again from a share of the record by video, or share a picture. It settles the finished game
// (the level end and the score-bucket event) exactly once per game over, unless a revive continues it.
class GameOverUI : public GameOverUIBase {
public:
    static constexpr const char* NAME = "GameOverUI";

    // Length of the revive count-down in seconds.
    float CountDownTime = 5;
    // Game time at which the count-down started.
    float startCountDown = 0;
    // The revive video was started from this screen and its result is pending.
    bool isAding() const { return mPhase == Phase::Reviving; }

    void OnInitialize(engine::GameObject* uiRoot) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnChangeLanguage(EAppLanguage language) override;

    // The starting score and tree count a replay by video gives: the replay share of the record game's.
    static int ReplayScore();
    static int ReplayTrees();

private:
    // Where the screen is between the game's end and the next game.
    enum class Phase {
        Offering,      // the revive is offered and its count-down runs
        OfferingSkip,  // the same in the count-down's last seconds, where Skip shows
        Reviving,      // the revive video was asked for; its answer is awaited
        Revived,       // the video was watched and the game goes on, unsettled
        Ended,         // no revive is on offer and the game is not settled yet
        Settled,       // the game is settled: play again, a replay by video, or a share
        Replaying,     // settled, and the replay video's answer is awaited
    };

    void BindingBtnEvent();
    // Runs every frame while the revive is offered: the ring, the number, Skip from 3 s, the time-out.
    engine::Coroutine UpdateCountDown();
    void StopCountDown();
    // Withdraws the revive offer and leaves the replay choice.
    void CloseCountDown();
    // Shows the buttons that fit the screen's state.
    void RefreshButtons();
    void SetCountDown(float remaining);

    void OnBtnSkip();
    void OnBtnContinue();
    void OnBtnPlay();
    void OnBtnPlayAd();
    void OnBtnShare();
    void OnShareShot(const std::shared_ptr<const ScreenPicture>& picture);
    void OnVideoAnswer(const std::string& eventtype, bool watched);
    void OnReviveAnswer(bool watched);
    void OnReplayAnswer(bool watched);

    // Settles the finished game: the level end, then the HUD's score-bucket event; once per game over.
    void GameOverData();
    void UpdateData();
    bool Showing() const;
    // The revive is on offer (its count-down runs or its video is awaited).
    bool Offering() const { return mPhase == Phase::Offering || mPhase == Phase::OfferingSkip || mPhase == Phase::Reviving; }
    bool CountingDown() const { return mPhase == Phase::Offering || mPhase == Phase::OfferingSkip; }
    bool Settled() const { return mPhase == Phase::Settled || mPhase == Phase::Replaying; }

    engine::CoroutineHandle _countDown;
    Phase mPhase = Phase::Settled;
    // A screenshot for a share is being taken. Apart from the phase: a share may start in any phase, and its
    // picture comes back whatever the phase has become meanwhile.
    bool mSharing = false;
    VideoRequests mVideos{[this](const std::string& placement, bool watched) { OnVideoAnswer(placement, watched); }};
    // Tells a late screenshot whether this screen object still exists.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
