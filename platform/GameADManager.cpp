#include "platform/GameADManager.h"

#include "core/Scheduler.h"
#include "engine/GameObject.h"
#include "platform/InlandSdkTools.h"

namespace {
constexpr float kBannerShownSeconds = 25;
constexpr float kBannerHiddenSeconds = 5;
}  // namespace

GameADManager* GameADManager::instance() {
    if (GameADManager* live = m_Instance.get()) return live;
    engine::GameObject* main = engine::GameObject::Find("Main");
    if (!main) return nullptr;
    auto* made = main->AddComponent<GameADManager>();
    if (!m_Instance) m_Instance.Reset(made);
    return m_Instance.get();
}

void GameADManager::Awake() {
    if (!m_Instance) m_Instance.Reset(this);
}

void GameADManager::OnDestroy() {
    Scheduler::Instance.RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    Scheduler::Instance.RemoveTimer(OnScheduler::Bind(this, &GameADManager::HideBanner));
}

void GameADManager::Initialize() {
    IniAds(false);
    UpdateBannerState();
}

void GameADManager::IniAds(bool) {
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
    ShowAwardVideo(eventtype);
}

void GameADManager::ShowAwardVideoCallBack() { ShowAwardVideoCallBack(curShowRewardVideoScene); }

void GameADManager::ShowAwardVideoFailedCallBack() { ShowAwardVideoFailedCallBack(curShowRewardVideoScene); }

void GameADManager::ShowAwardVideoCallBack(const std::string& msg) {
    InlandSdkTools::instance()->CustomEvent("AD_Finish_" + msg);
    eventAwardVideoCallBack.Invoke(msg);
}

void GameADManager::ShowAwardVideoFailedCallBack(const std::string& msg) { eventAwardVideoFailed.Invoke(msg); }

void GameADManager::ShowInterstitial(const std::string& eventtype) {
    if (IncludeAD()) InlandSdkTools::instance()->LoadAndShowInterstitial(eventtype);
}

void GameADManager::ShowInterstitialVideoAd(const std::string& eventtype) {
    if (IncludeAD()) InlandSdkTools::instance()->LoadAndShowInterstitialVideoAd(eventtype);
}

void GameADManager::UpdateBannerState() {
    if (!bannerstate) ShowBannerAd({}, false);
}

void GameADManager::ShowBannerAd(const std::string&, bool) {
    if (!IncludeAD()) return;
    Scheduler::Instance.RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    bannerstate = true;
    ShowBanner();
}

void GameADManager::ShowBanner() {
    if (!IncludeAD() || !bannerstate) return;
    InlandSdkTools::instance()->ShowBannerAd("main", true);
    Scheduler::Instance.AddTimer(kBannerShownSeconds, false, OnScheduler::Bind(this, &GameADManager::HideBanner));
}

void GameADManager::HideBanner() {
    InlandSdkTools::instance()->HideBannerAd();
    Scheduler::Instance.AddTimer(kBannerHiddenSeconds, false, OnScheduler::Bind(this, &GameADManager::ShowBanner));
}

void GameADManager::HideBannerAd() {
    InlandSdkTools::instance()->HideBannerAd();
    Scheduler::Instance.RemoveTimer(OnScheduler::Bind(this, &GameADManager::ShowBanner));
    Scheduler::Instance.RemoveTimer(OnScheduler::Bind(this, &GameADManager::HideBanner));
    bannerstate = false;
}
