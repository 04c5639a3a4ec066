/*
 * Drives the end of a game as a state machine held in mPhase. OnShow either offers a revive, with
 * a count-down coroutine, or settles the game at once; a time-out, a skip, a failed video and
 * closing the screen all lead to GameOverData, which settles it. Button handlers and video answers
 * first check the phase, so late or repeated ones fall through. What is visible follows from
 * mPhase and mSharing, but only when RefreshButtons runs, so a change to either that affects the
 * buttons must be followed by it.
 */
#include "ui/GameOverUI/GameOverUI.h"

#include <algorithm>
#include <cmath>

#include "board/GameDrawManager.h"
#include "config/ConfigManager.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/NativeShare.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "ui/GameLanguage.h"
#include "ui/HintManager.h"
#include "ui/NewGame.h"
#include "ui/UIManager.h"

namespace {

// These names are both sent with a video request and compared with the answer in OnVideoAnswer, so
// the two uses must stay the same.
constexpr const char* kRevive = "revive";
constexpr const char* kReplay = "replay";
// Seconds left when the Skip button appears.
constexpr float kSkipFrom = 3;
// Constant strings: video not ready, points to the record, the replay's head start, the share line.
constexpr std::uint32_t kTextVideoNotReady = 17;
constexpr std::uint32_t kTextRecordNeed = 20;
constexpr std::uint32_t kTextReplayScore = 21;
constexpr std::uint32_t kTextShare = 206;

InlandSdkTools* Sdk() { return InlandSdkTools::instance(); }

bool AdsOn() {
    GameADManager* ads = GameADManager::instance();
    return ads && ads->IncludeAD() && ads->IncentiveAd();
}

// AdsOn comes first because it rules out a null manager before the second half dereferences it.
bool VideoReady(const std::string& eventtype) { return AdsOn() && GameADManager::instance()->HasAwardVideoAD(eventtype); }

// The replay share, kept to 0..1 whatever the scene value says.
double ReplayRate() {
    // Without GameData the share is 0. The finite check is needed because clamp passes NaN
    // through, and converting that to int in ShareOf would be undefined; an infinite rate also
    // becomes 0, not 1.
    const double rate = GameData::Instance() ? GameData::Instance()->ReplayRate : 0;
    return std::isfinite(rate) ? std::clamp(rate, 0.0, 1.0) : 0.0;
}

int ShareOf(int value) { return static_cast<int>(std::floor(std::max(0, value) * ReplayRate())); }

}  // namespace

int GameOverUI::ReplayScore() { return ShareOf(PlayerData::Instance()->GetEndlessGameRecord()); }

int GameOverUI::ReplayTrees() { return ShareOf(PlayerData::Instance()->GetEndlessGameRecordTree()); }

void GameOverUI::OnInitialize(engine::GameObject* uiRoot) {
    GameOverUIBase::OnInitialize(uiRoot);
    SetPopPanel(Gobj_Root);
    BindingBtnEvent();
}

void GameOverUI::BindingBtnEvent() {
    Listen(Btn_play, [this] { OnBtnPlay(); });
    Listen(Btn_continue, [this] { OnBtnContinue(); });
    Listen(Btn_Share, [this] { OnBtnShare(); });
    Listen(Btn_playAd, [this] { OnBtnPlayAd(); });
    Listen(Btn_Skip, [this] { OnBtnSkip(); });
}

void GameOverUI::OnShow(const MessageContent&) {
    const GameDrawManager* draw = GameDrawManager::Instance();
    mPhase = VideoReady(kRevive) && draw && draw->CanRevive() ? Phase::Offering : Phase::Ended;
    RefreshButtons();
    if (mPhase == Phase::Ended) {
        engine::Debug::Log("不能复活发送结算");
        GameOverData();
    } else {
        Sdk()->CustomEvent("Game_Video_Revive_Show");
        // Set before the coroutine starts, since UpdateCountDown measures the time left from it.
        startCountDown = static_cast<float>(engine::Time::time());
        _countDown = StartCoroutine(UpdateCountDown());
    }
    UpdateData();
}

void GameOverUI::OnClose() {
    StopCountDown();
    // Leaving the screen settles a game that was not settled yet, unless a revive continues it.
    if (mPhase != Phase::Revived) GameOverData();
    if (mPhase == Phase::Replaying) mPhase = Phase::Settled;
    mVideos.Forget();
}

void GameOverUI::OnChangeLanguage(EAppLanguage) { UpdateData(); }

engine::Coroutine GameOverUI::UpdateCountDown() {
    for (;;) {
        // Worked out afresh from the start time each frame, so frame lengths add up no error. With
        // 5 seconds in all, Skip appears 2 seconds in.
        const float remaining = CountDownTime - (static_cast<float>(engine::Time::time()) - startCountDown);
        if (remaining <= 0) {
            SetCountDown(0);
            _countDown = {};
            // Must come before GameOverData: CloseCountDown sets Ended, and in the other order it
            // would overwrite Settled, so that closing the screen would settle the same game
            // again.
            CloseCountDown();
            engine::Debug::Log("倒计时结束发送结算");
            GameOverData();
            Sdk()->CustomEvent("Game_Video_Revive_Close");
            co_return;
        }
        // Only Offering passes this test, so the switch to OfferingSkip and its refresh happen
        // once per count-down.
        if (remaining <= kSkipFrom && mPhase == Phase::Offering) {
            mPhase = Phase::OfferingSkip;
            RefreshButtons();
        }
        SetCountDown(remaining);
        co_await engine::NextFrame();
    }
}

void GameOverUI::SetCountDown(float remaining) {
    Img_CountDownImg->fillAmount = CountDownTime > 0 ? std::max(0.0f, remaining / CountDownTime) : 0;
    // 5 for the first second, 1 for the last, 0 at the end.
    const int shown = remaining <= 0 ? 0 : std::min(static_cast<int>(std::ceil(CountDownTime)),
                                                    static_cast<int>(std::floor(remaining + 1)));
    SetText(Txt_CountDownTime, std::to_string(shown));
}

void GameOverUI::StopCountDown() {
    if (_countDown) StopCoroutine(_countDown);
    _countDown = {};
}

void GameOverUI::CloseCountDown() {
    mPhase = Phase::Ended;
    RefreshButtons();
}

void GameOverUI::RefreshButtons() {
    SetShown(Btn_continue, Offering());
    SetShown(Btn_Skip, mPhase == Phase::OfferingSkip);
    SetShown(Btn_play, !Offering() && !mSharing);
    // Ready videos are looked up only when this runs, so the button does not follow later changes
    // by itself. Ended and Settled show the same buttons, which is why settling straight after
    // Ended needs no second refresh.
    SetShown(Btn_playAd, !Offering() && !mSharing && VideoReady(kReplay));
    SetShown(Btn_Share, !mSharing);
}

bool GameOverUI::Showing() const { return UIManager::Instance()->IsTheUIShowing(NAME); }

void GameOverUI::OnBtnSkip() {
    if (!Showing() || !CountingDown()) return;
    StopCountDown();
    CloseCountDown();
    GameOverData();
}

void GameOverUI::OnBtnContinue() {
    if (!Showing() || !CountingDown()) return;
    // Stopped before the video is requested, so the time-out cannot settle the game while the
    // player is watching.
    StopCountDown();
    // The video may have gone since the offer was made: say so and settle instead of leaving a dead button.
    if (!VideoReady(kRevive)) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextVideoNotReady));
        CloseCountDown();
        GameOverData();
        return;
    }
    mPhase = Phase::Reviving;
    RefreshButtons();
    mVideos.Ask(kRevive);
    Sdk()->CustomEvent("Game_Video_Revive_Click");
}

void GameOverUI::OnBtnPlay() {
    // Settled() also holds while a replay video is awaited, so a plain new game can still be
    // started then.
    if (!Showing() || !Settled()) return;
    NewGame::Start(NAME);
    GameADManager::instance()->ShowInterstitialVideoAd("failed");
    Sdk()->CustomEventMap("Game", "Replay_GameOver", "1");
}

void GameOverUI::OnBtnPlayAd() {
    // Stricter than OnBtnPlay: the exact phase is required, so a second press cannot ask for
    // another video while one is pending.
    if (!Showing() || mPhase != Phase::Settled) return;
    if (!VideoReady(kReplay)) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextVideoNotReady));
        RefreshButtons();
        return;
    }
    mPhase = Phase::Replaying;
    mVideos.Ask(kReplay);
    Sdk()->CustomEvent("Game_Video_replay_Clicked");
    Sdk()->CustomEventMap("GameVideo", "replay_Clicked", "1");
}

void GameOverUI::OnBtnShare() {
    if (!Showing() || mSharing) return;
    // Out of the picture while it is taken.
    mSharing = true;
    RefreshButtons();
    // The picture may arrive after this object is gone. The callback holds only a weak reference
    // to _alive, and checks it before touching the screen.
    std::weak_ptr<char> alive = _alive;
    auto shot = [this, alive](std::shared_ptr<const ScreenPicture> picture) {
        if (!alive.expired()) OnShareShot(picture);
    };
    // Without a screenshot tool the callback runs at once with no picture, which still brings the
    // hidden buttons back.
    if (ScreenShotTool* tool = ScreenShotTool::Instance()) tool->TakeScreenShot(std::move(shot));
    else shot(nullptr);
}

void GameOverUI::OnShareShot(const std::shared_ptr<const ScreenPicture>& picture) {
    mSharing = false;
    RefreshButtons();
    if (!picture) {
        engine::Debug::LogWarning("GameOverUI: no screenshot, nothing to share");
        return;
    }
    NativeShare::Share(picture, GameLanguage::Text(kTextShare, std::to_string(PlayerData::Instance()->mScore())));
}

void GameOverUI::OnVideoAnswer(const std::string& eventtype, bool watched) {
    if (!Showing()) return;
    if (eventtype == kRevive && mPhase == Phase::Reviving) OnReviveAnswer(watched);
    else if (eventtype == kReplay && mPhase == Phase::Replaying) OnReplayAnswer(watched);
}

void GameOverUI::OnReviveAnswer(bool watched) {
    if (watched) {
        // Set before the screen is closed, because OnClose settles the game in any phase that is
        // not Revived or already settled.
        mPhase = Phase::Revived;
        GameLogic::Instance()->ReviveGame();
        MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_PLAYGAMESTART);
        UIManager::Instance()->CloseGameUI(NAME);
        Sdk()->CustomEvent("Game_Video_Revive_Success");
        return;
    }
    engine::Debug::Log("广告失败后发送结算");
    GameOverData();
    // Needed here because Reviving counts as an offer: until the refresh, Continue stays visible
    // and the play buttons stay hidden.
    RefreshButtons();
    Sdk()->CustomEvent("Game_Video_Revive_Cancel");
}

void GameOverUI::OnReplayAnswer(bool watched) {
    // Leaves Replaying whatever the answer, so after an unwatched video the player can choose
    // again.
    mPhase = Phase::Settled;
    if (!watched) {
        Sdk()->CustomEvent("Game_Video_replay_Cancel");
        return;
    }
    NewGame::Start(NAME, ReplayScore(), ReplayTrees());
    Sdk()->CustomEventMap("Game", "Replay_GameOver", "1");
    Sdk()->CustomEvent("Game_Video_replay_Success");
    Sdk()->CustomEventMap("GameVideo", "replay_Finished", "1");
}

void GameOverUI::GameOverData() {
    if (Settled()) return;
    // The phase changes before anyone is notified, so a call that comes back here during the
    // notification stops at the check above.
    mPhase = Phase::Settled;
    Sdk()->LevelFinish("level_0");
    MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_SENDSCORE);
}

void GameOverUI::UpdateData() {
    PlayerData* profile = PlayerData::Instance();
    const int score = profile->mScore();
    const int best = profile->GetEndlessGameRecord();
    const GameTreeManager* trees = GameTreeManager::Instance();
    SetText(Txt_TreeValue, "×" + std::to_string(trees ? trees->nTreeNum : 0));
    SetText(Txt_Score, std::to_string(score));
    // The record shown never falls below the current score. With 800 against a record of 1000 it
    // shows 1000 and 200 still needed; with 1200 it shows 1200 and the line below is empty, as it
    // is on a tie.
    SetText(Txt_Best, std::to_string(std::max(score, best)));
    SetText(Txt_RecordNeed, score < best ? GameLanguage::Text(kTextRecordNeed, std::to_string(best - score)) : "");
    // A score with no matching entry shows 0%, and a configured rate is kept within 0 to 100.
    const PlayerRateData* rate = ConfigManager::Instance()->PlayerRateData.GetPlayerRateByScore(score);
    SetText(Txt_OtherPlayerValue, std::to_string(rate ? std::clamp(rate->PlayerRate, 0, 100) : 0) + "%");
    SetText(Txt_playAd_PlayScoreAd, GameLanguage::Text(kTextReplayScore, std::to_string(ReplayScore())));
}
