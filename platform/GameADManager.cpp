/*
 * Runs rewarded videos one at a time and keeps the banner cycling. PlayAwardVideo marks a request
 * as pending, and its result comes through Settle, from the SDK or from a case decided on the
 * spot, or from the time-out; Deliver then passes it on to end the request and tell the listeners.
 * A result that arrives while the request is still being made waits a frame. The banner's two
 * steps, showing and hiding, schedule each other until HideBannerAd stops them.
 */
#include "platform/GameADManager.h"

#include "core/CommonFunction.h"
#include "core/PlayerData.h"
#include "core/ScreenRequests.h"
#include "core/Scheduler.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/InlandSdkTools.h"

namespace {
// Together with the pause below, the banner repeats every 30 seconds: 25 shown, 5 hidden.
constexpr float kBannerShownSeconds = 25;
constexpr float kBannerHiddenSeconds = 5;
constexpr std::uint32_t kVideoNotReadyText = 17;

EAppLanguage Language() {
    PlayerData* profile = PlayerData::Instance();
    return profile ? profile->CurrentLanguage() : EAppLanguage::Chinese;
}
}  // namespace

GameADManager* GameADManager::instance() {
    if (GameADManager* live = m_Instance().get()) return live;
    engine::GameObject* main = engine::GameObject::Find("Main");
    if (!main) return nullptr;
    auto* made = main->AddComponent<GameADManager>();
    // Awake may already have claimed the place while the component was being added.
    if (!m_Instance()) m_Instance().Reset(made);
    return m_Instance().get();
}

void GameADManager::Awake() {
    if (!m_Instance()) m_Instance().Reset(this);
}

void GameADManager::OnDestroy() {
    // The timers are bound to this object, so they must not outlast it.
    Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &GameADManager::HideBanner));
}

bool GameADManager::RunsOnDevice() { return engine::Application::javaBridge() != nullptr; }

void GameADManager::Initialize() {
    IniAds(false);
    UpdateBannerState();
}

void GameADManager::IniAds(bool) {
    if (!RunsOnDevice()) return;
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->loadRewardVideo();
    sdk->loadNative();
    sdk->loadInterstitial();
    sdk->loadInterstitialVideoAd();
}

bool GameADManager::IncludeAD() { return InlandSdkTools::instance()->IncludeAD(); }

bool GameADManager::IncentiveAd() { return InlandSdkTools::instance()->ShowState("incentive_ad_2"); }

bool GameADManager::HasAwardVideoAD(const std::string&) { return InlandSdkTools::instance()->isReadyRewardVideo(); }

void GameADManager::ShowAwardVideo(const std::string& eventtype) {
    if (IncludeAD()) InlandSdkTools::instance()->LoadAndShowRewardVideoAD(eventtype);
}

void GameADManager::PlayAwardVideo(const std::string& eventtype) {
    curShowRewardVideoScene = eventtype;
    if (mPending) {
        // The SDK answers the video on screen once; a second request cannot be shown beside it.
        engine::Debug::LogWarning("GameADManager: a rewarded video is already showing; " + eventtype + " fails");
        StartCoroutine(Refuse(eventtype));
        return;
    }
    mPending = eventtype;
    // The number tells this request from later ones, for the coroutines that may wake after it has
    // ended.
    ++mRequest;
    mRequesting = true;
    if (!RunsOnDevice()) {
        // Without a bridge the video counts as watched, so success is reported.
        Settle(true);
    } else if (!IncludeAD()) {
        engine::Debug::Log("GameADManager: advertising is off; the video " + eventtype + " fails");
        Settle(false);
    } else if (!HasAwardVideoAD(eventtype)) {
        ScreenRequests::ShowHint(CommonFunction::GetConstString(kVideoNotReadyText, Language()));
        Settle(false);
    } else {
        ShowAwardVideo(eventtype);
        StartCoroutine(AnswerTimeOut(mRequest));
    }
    // From here on a result is delivered directly; until here Settle puts it off a frame.
    mRequesting = false;
}

void GameADManager::ShowAwardVideoCallBack() { Settle(true); }

void GameADManager::ShowAwardVideoFailedCallBack() { Settle(false); }

void GameADManager::Settle(bool watched) {
    // The first result wins: while one waits for its frame, further ones are dropped here, as are
    // those that come with nothing pending.
    if (!mPending || mSettling) {
        engine::Debug::LogWarning(std::string("GameADManager: a video ") + (watched ? "success" : "failure") +
                                  " arrived with no video pending; ignored");
        return;
    }
    // The caller is still asking: its result waits for the next frame.
    if (mRequesting) {
        mSettling = true;
        StartCoroutine(SettleNextFrame(watched, mRequest));
        return;
    }
    Deliver(watched);
}

engine::Coroutine GameADManager::SettleNextFrame(bool watched, std::uint64_t request) {
    co_await engine::NextFrame();
    // A result reported directly meanwhile has already ended this request.
    if (request == mRequest && mPending) Deliver(watched);
}

void GameADManager::Deliver(bool watched) {
    // A copy, because EndRequest clears mPending while the callbacks still use the text.
    const std::string placement = *mPending;
    if (watched) ShowAwardVideoCallBack(placement);
    else ShowAwardVideoFailedCallBack(placement);
}

void GameADManager::EndRequest(const std::string& placement) {
    // With "revive" pending, the end of a refused "replay" leaves it alone. An empty mPending
    // differs from every text and returns too.
    if (mPending != placement) return;
    mPending.reset();
    mSettling = false;
}

engine::Coroutine GameADManager::Refuse(std::string placement) {
    co_await engine::NextFrame();
    ShowAwardVideoFailedCallBack(placement);
}

// If request 4 was answered and 5 is pending when the wait of 4 ends, the numbers differ and 5
// keeps its own full wait.
engine::Coroutine GameADManager::AnswerTimeOut(std::uint64_t request) {
    co_await engine::WaitForSecondsRealtime(kVideoAnswerSeconds);
    // Answered meanwhile (or being answered on the next frame): that request has ended on its own.
    if (request != mRequest || !mPending || mSettling) co_return;
    engine::Debug::LogError("GameADManager: the SDK gave no answer to the video " + *mPending + " within " +
                            std::to_string(static_cast<int>(kVideoAnswerSeconds)) + " s; it fails");
    Deliver(false);
}

void GameADManager::ShowAwardVideoCallBack(const std::string& msg) {
    // The request ends before the listeners hear, so one of them can ask for the next video from
    // its handler.
    EndRequest(msg);
    InlandSdkTools::instance()->CustomEvent("AD_Finish_" + msg);
    eventAwardVideoCallBack.Invoke(msg);
}

void GameADManager::ShowAwardVideoFailedCallBack(const std::string& msg) {
    EndRequest(msg);
    eventAwardVideoFailed.Invoke(msg);
}

void GameADManager::ShowInterstitial(const std::string& eventtype) {
    if (IncludeAD()) InlandSdkTools::instance()->LoadAndShowInterstitial(eventtype);
}

void GameADManager::ShowInterstitialVideoAd(const std::string& eventtype) {
    if (IncludeAD()) InlandSdkTools::instance()->LoadAndShowInterstitialVideoAd(eventtype);
}

void GameADManager::UpdateBannerState() {
    // bannerstate stays true through the hidden seconds, so a repeated call does not start a
    // second cycle.
    if (!bannerstate) ShowBannerAd({}, false);
}

void GameADManager::ShowBannerAd(const std::string&, bool) {
    if (!IncludeAD()) return;
    // In the hidden pause a timer is already due to show the banner; left in place it would show
    // it a second time.
    Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    bannerstate = true;
    ShowBanner();
}

void GameADManager::ShowBanner() {
    // Tested again because a timer also calls this, long after ShowBannerAd did; returning here
    // schedules nothing, which ends the cycle.
    if (!IncludeAD() || !bannerstate) return;
    InlandSdkTools::instance()->ShowBannerAd(ToString(BannerAdType::main), true);
    Scheduler::Instance().AddTimer(kBannerShownSeconds, false, OnScheduler::Bind(this, &GameADManager::HideBanner));
}

void GameADManager::HideBanner() {
    InlandSdkTools::instance()->HideBannerAd();
    Scheduler::Instance().AddTimer(kBannerHiddenSeconds, false, OnScheduler::Bind(this, &GameADManager::ShowBanner));
}

void GameADManager::HideBannerAd() {
    InlandSdkTools::instance()->HideBannerAd();
    // Either timer may be the one waiting, and a surviving HideBanner would set up ShowBanner
    // again.
    Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    Scheduler::Instance().RemoveTimer(OnScheduler::Bind(this, &GameADManager::HideBanner));
    bannerstate = false;
}
