#pragma once
#include <string>

#include "core/Event.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The game's single point for advertising: preloads the formats, rotates the banner, and turns a
// rewarded video into exactly one success or failure event carrying the placement.
class GameADManager : public engine::Component {
public:
    // The ads manager on "Main" (added there on first use); null without "Main".
    static GameADManager* instance();

    // Placement of the rewarded video requested last.
    std::string curShowRewardVideoScene;
    // Whether the banner rotation is on.
    bool bannerstate = false;
    // A rewarded video was watched to the end; carries the placement.
    Event<std::string> eventAwardVideoCallBack;
    // A rewarded video failed or was closed early; carries the placement.
    Event<std::string> eventAwardVideoFailed;

    // Preloads the ad formats and starts the banner rotation.
    void Initialize();
    void IniAds(bool isgdpr);
    bool IncludeAD();
    // Whether rewarded videos may be offered.
    bool IncentiveAd();
    bool HasAwardVideoAD(const std::string& eventtype);
    void ShowAwardVideo(const std::string& eventtype);
    // Requests a rewarded video for a placement; exactly one of eventAwardVideoCallBack and
    // eventAwardVideoFailed follows with that placement, on a later frame.
    void PlayAwardVideo(const std::string& eventtype);
    // The SDK's video callbacks: both complete the placement requested last.
    void ShowAwardVideoCallBack();
    void ShowAwardVideoFailedCallBack();
    void ShowAwardVideoCallBack(const std::string& msg);
    void ShowAwardVideoFailedCallBack(const std::string& msg);
    void ShowInterstitial(const std::string& eventtype);
    void ShowInterstitialVideoAd(const std::string& eventtype);

    // The banner: 25 seconds on, 5 seconds off, while advertising is on.
    void UpdateBannerState();
    void ShowBannerAd(const std::string& eventtype, bool isbottom);
    void ShowBanner();
    void HideBanner();
    void HideBannerAd();

    void Awake() override;
    void OnDestroy() override;

private:
    static inline engine::Handle<GameADManager> m_Instance;
};
