#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/Event.h"
#include "core/GameContext.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/AdTypes.h"

// The game's single point for advertising: preloads the formats, rotates the banner, and turns a
// rewarded video into exactly one success or failure event carrying the placement, on a later frame.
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
    // A rewarded video failed, was closed early, or could not be shown; carries the placement.
    Event<std::string> eventAwardVideoFailed;

    // Preloads the ad formats and starts the banner rotation.
    void Initialize();
    // Asks the SDK to preload every format, on a device only; the argument is not used.
    void IniAds(bool isgdpr);
    // The SDK's master switch of all advertising.
    bool IncludeAD();
    // Whether rewarded videos may be offered.
    bool IncentiveAd();
    // Whether a rewarded video is ready; the placement is not passed on.
    bool HasAwardVideoAD(const std::string& eventtype);
    // Shows a rewarded video through the SDK while advertising is on.
    void ShowAwardVideo(const std::string& eventtype);
    // Requests a rewarded video for a placement; exactly one of eventAwardVideoCallBack and
    // eventAwardVideoFailed follows with that placement, on a later frame, whatever happens.
    void PlayAwardVideo(const std::string& eventtype);
    void PlayAwardVideo(AwardAdType eventtype) { PlayAwardVideo(ToString(eventtype)); }
    // The SDK's video callbacks: each completes the pending request (on the next frame when the SDK answers
    // inside the request itself); one with no request pending is logged and ignored.
    void ShowAwardVideoCallBack();
    void ShowAwardVideoFailedCallBack();
    // Reports a watched video for the placement now: the analytics event "AD_Finish_" + placement, then the
    // event; a request of that placement still pending ends with it.
    void ShowAwardVideoCallBack(const std::string& msg);
    // Reports a failed video for the placement now; a request of that placement still pending ends with it.
    void ShowAwardVideoFailedCallBack(const std::string& msg);
    // Real seconds the SDK has to answer a video it was asked to show, longer than any rewarded video runs;
    // a request still unanswered then fails, and the SDK's late answer is ignored.
    static constexpr float kVideoAnswerSeconds = 120;
    // Whether a rewarded video request waits for its result.
    bool IsAwardVideoPending() const { return mPending.has_value(); }
    // An interstitial through the SDK while advertising is on.
    void ShowInterstitial(const std::string& eventtype);
    // An interstitial video through the SDK while advertising is on.
    void ShowInterstitialVideoAd(const std::string& eventtype);

    // The banner: 25 seconds on, 5 seconds off, while advertising is on.
    void UpdateBannerState();
    void ShowBannerAd(const std::string& eventtype, bool isbottom);
    void ShowBanner();
    void HideBanner();
    // Removes the banner and stops the rotation until UpdateBannerState.
    void HideBannerAd();

    void Awake() override;
    void OnDestroy() override;

private:
    // Whether a host answers the SDK calls (a device, or the desktop's stand-in); without one the
    // game runs as on a development machine, where a video counts as watched.
    static bool RunsOnDevice();
    // Settles the pending request: at once, or on the next frame while the request is still being made.
    void Settle(bool watched);
    engine::Coroutine SettleNextFrame(bool watched, std::uint64_t request);
    // Reports the pending request's result.
    void Deliver(bool watched);
    // Ends the pending request when it is the placement's.
    void EndRequest(const std::string& placement);
    engine::Coroutine Refuse(std::string placement);
    // Fails the request when the SDK has not answered it in time.
    engine::Coroutine AnswerTimeOut(std::uint64_t request);

    std::optional<std::string> mPending;
    std::uint64_t mRequest = 0;
    bool mRequesting = false;
    bool mSettling = false;
    static engine::Handle<GameADManager>& m_Instance() { return GameContext::Current().Part<engine::Handle<GameADManager>>(); }
};
