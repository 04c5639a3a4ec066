#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

// The game's only door to the maker's SDK: one operation per SDK function, each a named call on the
// host activity through the engine's Java bridge, and the callbacks the SDK sends to the object "InlandSdk".
class InlandSdkTools : public engine::Component {
public:
    // The scene object the SDK sends its callbacks to.
    static constexpr const char* kObjectName = "InlandSdk";

    // The bridge: found in the scene, or made on an object "InlandSdk" under "Main".
    static InlandSdkTools* instance();

    // True from GotoMarket until the SDK reports back.
    bool IsGotoMarket = false;

    void Initialize();
    void ShowPrivacyPolicy();
    // The SDK's whole exit flow (confirmation and quitting).
    void ExitSDK();

    void CustomEvent(const std::string& eventId);
    void CustomEventMap(const std::string& eventId, const std::string& key, const std::string& value);
    void LevelStart(const std::string& levelId, const std::string& scene);
    void LevelFinish(const std::string& levelId);

    // The master switch of all advertising.
    bool IncludeAD();
    // A remote on/off switch per key ("incentive_ad_2", "share", "qqgroup").
    bool ShowState(const std::string& key);
    bool ShowMarket();

    void loadRewardVideo();
    bool isReadyRewardVideo();
    // Shows a rewarded video; exactly one of the two video callbacks follows.
    void LoadAndShowRewardVideoAD(const std::string& placement);
    void loadInterstitial();
    void LoadAndShowInterstitial(const std::string& placement);
    void loadInterstitialVideoAd();
    void LoadAndShowInterstitialVideoAd(const std::string& placement);
    void loadNative();
    bool isReadyNative();
    void LoadAndShowNative(const std::string& placement, int x, int y, int width, int height);
    void HideNativeAd();
    // A banner at the bottom (isBottom) or top edge; the flag picks the call and is not passed.
    void ShowBannerAd(const std::string& placement, bool isBottom);
    void HideBannerAd();

    void showUserCenter();
    void GotoMarket();
    void Share(const std::string& text);
    void CallPhone(const std::string& number);
    bool CopyContent(const std::string& text);
    bool skipQQChat(const std::string& qq);

    // The SDK's callbacks, delivered as messages to the bridge's object.
    bool OnMessage(const std::string& method, const std::string& argument) override;

    void Awake() override;

private:
    std::string Call(const std::string& method, const std::vector<std::string>& args = {});
    bool CallBool(const std::string& method, const std::vector<std::string>& args = {});

    static inline engine::Handle<InlandSdkTools> m_Instance;
};
