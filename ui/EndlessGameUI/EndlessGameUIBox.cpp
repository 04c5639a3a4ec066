// The HUD's double-score box: its waits, its offer, its video and its two-minute count-down.
#include <cstdio>

#include "board/GameDrawManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "rules/GameLogic.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "ui/EndlessGameUI/HudCalls.h"
#include "ui/HintManager.h"
#include "ui/Widgets/UIButton.h"

namespace {

// Offers a box after a random wait, turns a press on it into a period of doubled scores, and
// withdraws it when the period ends or no video can be had. Each wait is a coroutine that ends in
// CheckWatchAd, which shows the button if the game state allows it. A press uses up a free box
// from the profile or asks for a rewarded video; both ways lead to WatchAdBack, which starts the
// period. A set _corBoxCountDown marks a running period, and isCanWatchAd an offer that can be
// pressed.
constexpr std::uint32_t kBoxNotReady = 17, kBoxCaption = 19;
// Waits for the next box: the first two of a run, and every later one (seconds, upper bound excluded).
constexpr int kFirstWaitMin = 120, kFirstWaitMax = 180, kLaterWaitMin = 30, kLaterWaitMax = 60, kFirstBoxes = 2;

}  // namespace

bool EndlessGameUI::BoxVideoReady() {
    GameADManager* ads = GameADManager::instance();
    // RewardedVideosOn tests the manager for null, so it has to come before the call through ads.
    return RewardedVideosOn() && ads->HasAwardVideoAD(kBoxVideo);
}

void EndlessGameUI::CheckWatchAd() {
    GameLogic* rules = GameLogic::Instance();
    PlayerData* profile = PlayerData::Instance();
    if (!rules || !profile || rules->mGameState() != GamePlayState::Playing || profile->mIsNewTutorials()) return;
    if (Btn_PropDoubleScore->gameObject()->activeSelf()) return;
    if (!profile->isBoxWatchAd() && !BoxVideoReady()) return;
    if (openBoxNeedTime <= 0) UpdateWatchAdNeedTime();
    if (_corBoxCountDown) return;
    // The wait counts from openBoxTime, which WatchAdBack sets as a period starts: with 300 there
    // and a need of 45, the box is offered from second 345 on.
    if (engine::Time::time() >= openBoxTime + openBoxNeedTime) EnterTreasureBox();
}

void EndlessGameUI::SetWatchedAdCount(int count) {
    _watchedAdCount = count;
    if (PlayerData* profile = PlayerData::Instance()) profile->SetBoxCount(count);
    UpdateWatchAdNeedTime();
}

void EndlessGameUI::UpdateWatchAdNeedTime() {
    // A count of 0 or 1 gives 120 to 179 seconds, a count of 2 or more gives 30 to 59.
    openBoxNeedTime = static_cast<float>(_watchedAdCount < kFirstBoxes ? GameRandom::BoxRange(kFirstWaitMin, kFirstWaitMax)
                                                                       : GameRandom::BoxRange(kLaterWaitMin, kLaterWaitMax));
    // Only one wait may be pending: an older one would call CheckWatchAd at a moment that no
    // longer fits.
    StopCoroutine(mBoxWait);
    mBoxWait = StartCoroutine(BoxWait(openBoxNeedTime));
}

engine::Coroutine EndlessGameUI::BoxWait(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // Cleared first because CheckWatchAd can draw a new wait, which stops whatever mBoxWait names;
    // that must not be this running coroutine.
    mBoxWait = {};
    CheckWatchAd();
}

void EndlessGameUI::EnterTreasureBox() {
    const bool free = PlayerData::Instance() && PlayerData::Instance()->isBoxWatchAd();
    if (!free) hud::Analytics(hud::Formatted("Game_Video_{0}_Show", kBoxVideo));
    SetShown(Btn_PropDoubleScore, true);
    SetShown(Gobj_PropDoubleScore_DoubleScoreAD, !free);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, false);
    // Set before the caption is written, since WriteBoxCaption writes nothing without it.
    isCanWatchAd = true;
    WriteBoxCaption(hud::Language());
}

void EndlessGameUI::WriteBoxCaption(EAppLanguage language) {
    // While the double score runs, the box shows its count-down instead.
    if (isCanWatchAd && !_corBoxCountDown) SetText(Txt_PropDoubleScore_CountDown, kBoxCaption, language);
}

void EndlessGameUI::BtnEvntWatchAD() {
    if (_corBoxCountDown || !isCanWatchAd || mVideos.Waiting(kBoxVideo)) return;
    if (PlayerData::Instance() && PlayerData::Instance()->isBoxWatchAd()) {
        SetWatchedAdCount(_watchedAdCount + 1);
        WatchAdBack();
        return;
    }
    // The count is left alone here, so no new wait is drawn and the box can return once
    // CheckWatchAd finds a video ready.
    if (!BoxVideoReady()) {
        const EAppLanguage language = hud::Language();
        HintManager::Instance()->ShowHint(CommonFunction::GetConstString(kBoxNotReady, language));
        ExitTreasureBox();
        return;
    }
    // Raised at the press, not at the reward, so a cancelled video counts too and the next wait is
    // already running.
    SetWatchedAdCount(_watchedAdCount + 1);
    hud::Analytics(hud::Formatted("Game_Video_{0}_Clicked", kBoxVideo));
    mVideos.Ask(kBoxVideo);
}

void EndlessGameUI::WatchAdBack() {
    openBoxTime = static_cast<float>(engine::Time::time());
    isCanWatchAd = false;
    if (PlayerData* profile = PlayerData::Instance(); profile && profile->isBoxWatchAd()) {
        profile->SetisBoxWatchAd(0);
        profile->SaveBoxWatchAd();
    }
    if (GameDrawManager* board = GameDrawManager::Instance()) board->SetScoreDouble(true);
    _corBoxCountDown = StartCoroutine(BoxAddCountDown());
}

// From 120 the label starts at 01:59, and each value down to 00:00 stays for one second, 120 waits
// in all.
engine::Coroutine EndlessGameUI::BoxAddCountDown() {
    _curBoxAddTime = BoxAddTime;
    SetShown(Gobj_PropDoubleScore_DoubleScoreAD, false);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, true);
    for (;;) {
        if (_curBoxAddTime <= 0) {
            // This sequence is ending on its own: it is no longer the running count-down to stop.
            _corBoxCountDown = {};
            ExitTreasureBox();
            co_return;
        }
        --_curBoxAddTime;
        char label[16];
        std::snprintf(label, sizeof label, "%02d:%02d", _curBoxAddTime / 60, _curBoxAddTime % 60);
        SetText(Txt_PropDoubleScore_CountDown, label);
        co_await engine::WaitForSeconds(1);
    }
}

// Can be called with no period running. A wait pending in mBoxWait goes on, so a later box can
// still be offered.
void EndlessGameUI::ExitTreasureBox() {
    if (GameDrawManager* board = GameDrawManager::Instance()) board->SetScoreDouble(false);
    // An old count-down must not cut a later double-score period short or run on into the next game.
    if (_corBoxCountDown) StopCoroutine(_corBoxCountDown);
    _corBoxCountDown = {};
    SetShown(Btn_PropDoubleScore, false);
    SetShown(Gobj_PropDoubleScore_EffDoubleScore, false);
    isCanWatchAd = false;
}

void EndlessGameUI::BoxVideoWatched() {
    hud::Analytics(hud::Formatted("Game_Video_{0}_Success", kBoxVideo));
    WatchAdBack();
}

void EndlessGameUI::BoxVideoFailed() {
    hud::Analytics(hud::Formatted("Game_Video_{0}_Cancel", kBoxVideo));
    ExitTreasureBox();
}
