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
#include "ui/UIManager.h"

namespace {

constexpr const char* kRevive = "revive";
constexpr const char* kReplay = "replay";
// Seconds left when the Skip button appears.
constexpr float kSkipFrom = 3;
// Constant strings: video not ready, points to the record, the replay's head start, the share line.
constexpr std::uint32_t kTextVideoNotReady = 17;
constexpr std::uint32_t kTextRecordNeed = 20;
constexpr std::uint32_t kTextReplayScore = 21;
constexpr std::uint32_t kTextShare = 206;

void SetShown(engine::Component* element, bool shown) {
    if (element) element->gameObject()->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

InlandSdkTools* Sdk() { return InlandSdkTools::instance(); }

bool AdsOn() {
    GameADManager* ads = GameADManager::instance();
    return ads && ads->IncludeAD() && ads->IncentiveAd();
}

bool VideoReady(const std::string& eventtype) { return AdsOn() && GameADManager::instance()->HasAwardVideoAD(eventtype); }

// The replay share, kept to 0..1 whatever the scene value says.
double ReplayRate() {
    const double rate = GameData::Instance() ? GameData::Instance()->ReplayRate : 0;
    return std::isfinite(rate) ? std::clamp(rate, 0.0, 1.0) : 0.0;
}

int ShareOf(int value) { return static_cast<int>(std::floor(std::max(0, value) * ReplayRate())); }

}  // namespace

int GameOverUI::ReplayScore() { return ShareOf(PlayerData::Instance()->GetEndlessGameRecord()); }

int GameOverUI::ReplayTrees() { return ShareOf(PlayerData::Instance()->GetEndlessGameRecordTree()); }

void GameOverUI::OnInitialize(engine::GameObject* uiRoot) {
    GameOverUIBase::OnInitialize(uiRoot);
    BindingBtnEvent();
    if (GameADManager* ads = GameADManager::instance()) {
        mVideoDone = ads->eventAwardVideoCallBack.Add([this](const std::string& type) { OnAwardVideo(type); });
        mVideoFailed = ads->eventAwardVideoFailed.Add([this](const std::string& type) { OnAwardVideoFailed(type); });
    }
}

void GameOverUI::BindingBtnEvent() {
    if (Btn_play) Btn_play->AddListener([this] { OnBtnPlay(); });
    if (Btn_continue) Btn_continue->AddListener([this] { OnBtnContinue(); });
    if (Btn_Share) Btn_Share->AddListener([this] { OnBtnShare(); });
    if (Btn_playAd) Btn_playAd->AddListener([this] { OnBtnPlayAd(); });
    if (Btn_Skip) Btn_Skip->AddListener([this] { OnBtnSkip(); });
}

void GameOverUI::DoShowAnimation() { PopIn(Gobj_Root); }

void GameOverUI::DoCloseAnimation(std::function<void()> callback) { PopOutThen(Gobj_Root, std::move(callback)); }

void GameOverUI::OnShow(const MessageContent&) {
    isAding = false;
    mSettled = false;
    mRevived = false;
    mReplayAsked = false;
    mSkipShown = false;
    const GameDrawManager* draw = GameDrawManager::Instance();
    mOffering = VideoReady(kRevive) && draw && draw->CanRevive();
    RefreshButtons();
    if (!mOffering) {
        engine::Debug::Log("不能复活发送结算");
        GameOverData();
    } else {
        Sdk()->CustomEvent("Game_Video_Revive_Show");
        startCountDown = static_cast<float>(engine::Time::time());
        _countDown = StartCoroutine(UpdateCountDown());
    }
    UpdateData();
}

void GameOverUI::OnClose() {
    StopCountDown();
    // Leaving the screen settles a game that was not settled yet, unless a revive continues it.
    if (!mRevived) GameOverData();
    mOffering = false;
    isAding = false;
    mReplayAsked = false;
}

void GameOverUI::OnChangeLanguage(EAppLanguage) { UpdateData(); }

engine::Coroutine GameOverUI::UpdateCountDown() {
    for (;;) {
        const float remaining = CountDownTime - (static_cast<float>(engine::Time::time()) - startCountDown);
        if (remaining <= 0) {
            SetCountDown(0);
            _countDown = {};
            CloseCountDown();
            if (!isAding) {
                engine::Debug::Log("倒计时结束发送结算");
                GameOverData();
            }
            Sdk()->CustomEvent("Game_Video_Revive_Close");
            co_return;
        }
        if (remaining <= kSkipFrom && !mSkipShown) {
            mSkipShown = true;
            RefreshButtons();
        }
        SetCountDown(remaining);
        co_await engine::NextFrame();
    }
}

void GameOverUI::SetCountDown(float remaining) {
    if (Img_CountDownImg) Img_CountDownImg->fillAmount = CountDownTime > 0 ? std::max(0.0f, remaining / CountDownTime) : 0;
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
    mOffering = false;
    mSkipShown = false;
    RefreshButtons();
}

void GameOverUI::RefreshButtons() {
    SetShown(Btn_continue, mOffering);
    SetShown(Btn_Skip, mOffering && mSkipShown && !isAding);
    SetShown(Btn_play, !mOffering && !mSharing);
    SetShown(Btn_playAd, !mOffering && !mSharing && VideoReady(kReplay));
    SetShown(Btn_Share, !mSharing);
}

bool GameOverUI::Showing() const { return UIManager::Instance()->IsTheUIShowing(NAME); }

void GameOverUI::OnBtnSkip() {
    if (!Showing() || !mOffering || isAding) return;
    StopCountDown();
    CloseCountDown();
    GameOverData();
}

void GameOverUI::OnBtnContinue() {
    if (!Showing() || !mOffering || isAding) return;
    StopCountDown();
    // The video may have gone since the offer was made: say so and settle instead of leaving a dead button.
    if (!VideoReady(kRevive)) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextVideoNotReady));
        CloseCountDown();
        GameOverData();
        return;
    }
    isAding = true;
    RefreshButtons();
    GameADManager::instance()->PlayAwardVideo(kRevive);
    Sdk()->CustomEvent("Game_Video_Revive_Click");
}

void GameOverUI::OnBtnPlay() {
    if (!Showing() || mOffering) return;
    // Settled (if not yet) before the reset, while the HUD still holds this game's score.
    GameOverData();
    GameLogic::Instance()->ResetGame(0, 0);
    UIManager::Instance()->CloseGameUI(NAME);
    MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_PLAYGAMESTART);
    GameADManager::instance()->ShowInterstitialVideoAd("failed");
    Sdk()->CustomEventMap("Game", "Replay_GameOver", "1");
}

void GameOverUI::OnBtnPlayAd() {
    if (!Showing() || mOffering || mReplayAsked) return;
    if (!VideoReady(kReplay)) {
        HintManager::Instance()->ShowHint(GameLanguage::Text(kTextVideoNotReady));
        RefreshButtons();
        return;
    }
    mReplayAsked = true;
    GameADManager::instance()->PlayAwardVideo(kReplay);
    Sdk()->CustomEvent("Game_Video_replay_Clicked");
    Sdk()->CustomEventMap("GameVideo", "replay_Clicked", "1");
}

void GameOverUI::OnBtnShare() {
    if (!Showing() || mSharing) return;
    // Out of the picture while it is taken.
    mSharing = true;
    RefreshButtons();
    std::weak_ptr<char> alive = _alive;
    auto shot = [this, alive](std::shared_ptr<const ScreenPicture> picture) {
        if (!alive.expired()) OnShareShot(picture);
    };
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

void GameOverUI::OnAwardVideo(const std::string& eventtype) {
    if (eventtype == kRevive) {
        if (!Showing() || !isAding) return;
        isAding = false;
        mOffering = false;
        mRevived = true;
        GameLogic::Instance()->ReviveGame();
        MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_PLAYGAMESTART);
        UIManager::Instance()->CloseGameUI(NAME);
        Sdk()->CustomEvent("Game_Video_Revive_Success");
    } else if (eventtype == kReplay) {
        if (!Showing() || !mReplayAsked) return;
        mReplayAsked = false;
        GameOverData();
        GameLogic::Instance()->ResetGame(ReplayScore(), ReplayTrees());
        UIManager::Instance()->CloseGameUI(NAME);
        MessageCenter::Instance()->NotifyObserver(MessageID::UI_GAME_PLAYGAMESTART);
        Sdk()->CustomEventMap("Game", "Replay_GameOver", "1");
        Sdk()->CustomEvent("Game_Video_replay_Success");
        Sdk()->CustomEventMap("GameVideo", "replay_Finished", "1");
    }
}

void GameOverUI::OnAwardVideoFailed(const std::string& eventtype) {
    if (eventtype == kRevive) {
        if (!Showing() || !isAding) return;
        isAding = false;
        engine::Debug::Log("广告失败后发送结算");
        GameOverData();
        CloseCountDown();
        Sdk()->CustomEvent("Game_Video_Revive_Cancel");
    } else if (eventtype == kReplay) {
        if (!Showing() || !mReplayAsked) return;
        mReplayAsked = false;
        Sdk()->CustomEvent("Game_Video_replay_Cancel");
    }
}

void GameOverUI::GameOverData() {
    if (mSettled) return;
    mSettled = true;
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
    SetText(Txt_Best, std::to_string(std::max(score, best)));
    SetText(Txt_RecordNeed, score < best ? GameLanguage::Text(kTextRecordNeed, std::to_string(best - score)) : "");
    const PlayerRateData* rate = ConfigManager::Instance()->PlayerRateData.GetPlayerRateByScore(score);
    SetText(Txt_OtherPlayerValue, std::to_string(rate ? std::clamp(rate->PlayerRate, 0, 100) : 0) + "%");
    SetText(Txt_playAd_PlayScoreAd, GameLanguage::Text(kTextReplayScore, std::to_string(ReplayScore())));
}
