#pragma once
#include <memory>
#include <string>

#include "core/Event.h"
#include "engine/Coroutine.h"
#include "platform/ScreenShotTool.h"
#include "ui/GameOverUI/GameOverUIBase.h"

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
    bool isAding = false;

    void OnInitialize(engine::GameObject* uiRoot) override;
    void DoShowAnimation() override;
    void DoCloseAnimation(std::function<void()> callback) override;
    void OnShow(const MessageContent& paras) override;
    void OnClose() override;
    void OnChangeLanguage(EAppLanguage language) override;

    // The starting score and tree count a replay by video gives: the replay share of the record game's.
    static int ReplayScore();
    static int ReplayTrees();

private:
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
    void OnAwardVideo(const std::string& eventtype);
    void OnAwardVideoFailed(const std::string& eventtype);

    // Settles the finished game: the level end, then the HUD's score-bucket event; once per game over.
    void GameOverData();
    void UpdateData();
    bool Showing() const;

    engine::CoroutineHandle _countDown;
    // The revive is offered: the count-down runs or its video is pending.
    bool mOffering = false;
    bool mSkipShown = false;
    bool mSettled = false;
    bool mRevived = false;
    bool mReplayAsked = false;
    bool mSharing = false;
    Subscription mVideoDone;
    Subscription mVideoFailed;
    // Tells a late screenshot whether this screen object still exists.
    std::shared_ptr<char> _alive = std::make_shared<char>();
};
