#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/GameContext.h"
#include "engine/Component.h"
#include "engine/Handle.h"

// The game's only door to the maker's SDK: one operation per SDK function, each a named call on the
// host activity through the engine's Java bridge, and the callbacks the SDK sends to the object "InlandSdk".
// A call the host cannot serve is logged once per method and answers false, 0 or "", so the feature hides.
class InlandSdkTools : public engine::Component {
public:
    // A point in time, as the SDK's clock and the local clock give it.
    using DateTime = std::chrono::system_clock::time_point;
    // Receives the checked text and whether it passed the nickname check.
    using NickNameCheck = std::function<void(const std::string&, bool)>;

    // The scene object the SDK sends its callbacks to.
    static constexpr const char* kObjectName = "InlandSdk";

    // The bridge: found in the scene, or made on an object "InlandSdk" under "Main".
    static InlandSdkTools* instance();

    // True from GotoMarket until the SDK reports back.
    bool IsGotoMarket = false;
    // The time GetStandardTime read last.
    DateTime curdateTime{};
    // Pending nickname checks by the checked text.
    std::map<std::string, NickNameCheck> CheckNickNameDic;

    // Prepares the SDK; reaches it once per bridge object.
    void Initialize();
    // The SDK's privacy-policy consent flow; the game does not wait for it.
    void ShowPrivacyPolicy();
    // The SDK's whole exit flow (confirmation and quitting).
    void ExitSDK();

    // Analytics: one event, one event with a key-value pair, and level starts and ends.
    void CustomEvent(const std::string& eventId);
    void CustomEventMap(const std::string& eventId, const std::string& key, const std::string& value);
    void LevelStart(const std::string& levelId, const std::string& scene);
    void LevelFinish(const std::string& levelId);

    // The master switch of all advertising.
    bool IncludeAD();
    // A remote on/off switch per key ("incentive_ad_2", "share", "qqgroup").
    bool ShowState(const std::string& key);
    // Whether the rate button is shown.
    bool ShowMarket();

    // Preloads a rewarded video.
    void loadRewardVideo();
    // Whether a rewarded video can be shown now.
    bool isReadyRewardVideo();
    // Shows a rewarded video; exactly one of the two video callbacks follows.
    void LoadAndShowRewardVideoAD(const std::string& placement);
    // Preloads an interstitial.
    void loadInterstitial();
    // Shows an interstitial if one is ready; no callback.
    void LoadAndShowInterstitial(const std::string& placement);
    // Preloads an interstitial video.
    void loadInterstitialVideoAd();
    // Shows an interstitial video if one is ready; no callback.
    void LoadAndShowInterstitialVideoAd(const std::string& placement);
    // Preloads a native ad.
    void loadNative();
    // Whether a native ad can be shown now.
    bool isReadyNative();
    // Shows a native ad in a rectangle of screen pixels: its top-left corner, then its size.
    void LoadAndShowNative(const std::string& placement, int x, int y, int width, int height);
    // Removes the native ad.
    void HideNativeAd();
    // A banner at the bottom (isBottom) or top edge; the flag picks the call and is not passed.
    void ShowBannerAd(const std::string& placement, bool isBottom);
    // Removes the banner.
    void HideBannerAd();

    // The SDK's user-centre page.
    void showUserCenter();
    // Opens the game's store page; IsGotoMarket holds until the SDK reports back.
    void GotoMarket();
    // Shares a text through the system.
    void Share(const std::string& text);
    // Calls the customer-service number.
    void CallPhone(const std::string& number);
    // Copies the text to the clipboard; true on success.
    bool CopyContent(const std::string& text);
    // Opens a chat with the customer-service QQ number; true on success.
    bool skipQQChat(const std::string& qq);

    // Account, compliance and game-centre pages of the SDK.
    void BindAccount();
    void login();
    void showUserProtocolDetail();
    void showPrivacyPolicyDetail();
    void realNameCertification();
    void addGameCenterLaunchListener();
    void launchGameCenter();
    void LeisureGameSubject();
    void GameFourum();
    void GameRecommend();

    // Yes-no questions to the SDK.
    bool isSupportBindAccount();
    bool isAgreePolicy();
    bool isRealNameCertification();
    bool isSupportGameLaunchPrivilege();
    bool isTestEnv();
    bool ShowAdTip();
    bool isReadyInterstitial();
    bool isReadyInterstitialVideoAd();

    // Facts the SDK knows.
    std::string GetChannelName();
    std::string getUserProtocolUrl();
    std::string getPrivacyPolicyUrl();
    std::string getTyrroSdkVersionName();
    int getTyrroSdkVersionCode();
    int getAge();
    // The SDK's clock in milliseconds since 1970-01-01; also stored in curdateTime (left as it was on no answer).
    std::int64_t GetStandardTime();

    // Level and progress reports.
    void LevelGiveUp(const std::string& levelId);
    void LevelFail(const std::string& levelId);
    void OnUnlockLevel(const std::string& levelId);
    void OnUnlockStage(const std::string& stageId);
    void RewardBtnShow(const std::string& placement);
    void RewardBtnClick(const std::string& placement);
    void OnRoundNum(int round);
    void OnPlayerLevel(int level);

    // Ads shown without loading first.
    void ShowInterstitial(const std::string& placement);
    void ShowInterstitialVideoAd(const std::string& placement);
    void ShowRewardVideoAD(const std::string& placement);
    void showSplash(const std::string& placement);
    void ShowNativeAd(const std::string& placement, int x, int y, int width, int height);

    // Community pages; joinQQGroup always answers false.
    bool joinQQGroup(const std::string& group);
    void skipWeiChat(const std::string& text);
    // Checks a nickname; callback hears the answer once (a text already being checked keeps its first callback).
    void SensitiveWordsCheckNickName(const std::string& text, NickNameCheck callback);

    // Policy and play switches.
    void setIsCustomPolicy(bool value);
    void setAgreePolicy(bool value);
    void SetPlayingGame(bool value);

    // Richer analytics events.
    void CustomEventMapString(const std::string& eventId, const std::string& value);
    void CustomEventObject(const std::string& eventId, const std::string& text, int number, std::int64_t longNumber,
                           float floatNumber, double doubleNumber, std::int16_t shortNumber);

    // Remote configuration values by key.
    std::string GetConfigString(const std::string& key);
    int GetConfigInt(const std::string& key);
    std::int64_t GetConfigLong(const std::string& key);
    float GetConfigFloat(const std::string& key);
    double GetConfigDouble(const std::string& key);
    bool GetConfigBoolean(const std::string& key);

    // The local clock, now.
    static DateTime NowTime();
    // Whole seconds from 1970-01-01 to the time; 0 (and logged) for a time before then.
    static std::uint64_t GetDateTime(DateTime dateTime);

    // The SDK's callbacks, delivered as messages to the bridge's object.
    bool OnMessage(const std::string& method, const std::string& argument) override;

    void Awake() override;

private:
    std::string Call(const std::string& method, const std::vector<std::string>& args = {});
    bool CallBool(const std::string& method, const std::vector<std::string>& args = {});
    std::int64_t CallInteger(const std::string& method, std::int64_t low, std::int64_t high,
                             const std::vector<std::string>& args = {});
    double CallReal(const std::string& method, const std::vector<std::string>& args = {});
    // Logs, once per method, that a call got no usable answer.
    void Unserved(const std::string& method, const std::string& why);
    void FinishNickNameCheck(const std::string& content, bool passed);

    std::set<std::string> mUnserved;
    static engine::Handle<InlandSdkTools>& m_Instance() { return GameContext::Current().Part<engine::Handle<InlandSdkTools>>(); }
};
