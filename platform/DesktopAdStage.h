#pragma once
#include <functional>
#include <string>

#include "engine/Handle.h"
#include "platform/DesktopSdkSettings.h"

class RewardVideoStandIn;
class InterstitialStandIn;

// Where the desktop shows its stand-in ads: overlays on the top screen layer ("/UIRoot/TopCanvas"), above
// every screen, made from the templates under "Prefabs/Platform/".
class DesktopAdStage {
public:
    // Shows a rewarded video; finished hears once whether it was watched to the end.
    void ShowRewardVideo(double seconds, VideoOutcome outcome, std::function<void(bool)> finished);
    // Shows an interstitial that can be closed after closableAfter seconds.
    void ShowInterstitial(const std::string& placement, double closableAfter);
    // Shows the banner strip at the bottom or top edge, or takes it away.
    void ShowBanner(bool bottom);
    void HideBanner();
    // Shows the native ad over a rectangle of window pixels (top-left corner, size), or takes it away.
    void ShowNative(int x, int y, int width, int height);
    void HideNative();
    // The back key: closes the ad on top when it can be closed; false when no ad took the key.
    bool Back();

    RewardVideoStandIn* video() const { return mVideo.get(); }
    InterstitialStandIn* interstitial() const { return mInterstitial.get(); }
    engine::GameObject* banner() const { return mBanner.get(); }
    engine::GameObject* native() const { return mNative.get(); }

private:
    static engine::GameObject* Make(const std::string& templateName);

    engine::Handle<RewardVideoStandIn> mVideo;
    engine::Handle<InterstitialStandIn> mInterstitial;
    engine::Handle<engine::GameObject> mBanner;
    engine::Handle<engine::GameObject> mNative;
};
