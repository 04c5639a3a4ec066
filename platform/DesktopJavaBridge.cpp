#include "platform/DesktopJavaBridge.h"

#include <charconv>
#include <chrono>
#include <fstream>

#include "core/GameTexts.h"
#include "core/ScreenRequests.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "nlohmann/json.hpp"
#include "platform/Clipboard.h"
#include "platform/InlandSdkTools.h"
#include "platform/NextFrame.h"
#include "platform/RewardVideoStandIn.h"

namespace {

// The quit question's title and body in the constant-string table, and its buttons.
constexpr std::uint32_t kQuitTitle = 200, kQuitBody = 201, kYes = 1, kNo = 2;
// The toasts of a copied share text ({0} the text), and of a page only a phone opens ({0} the page's name).
constexpr std::uint32_t kShareCopiedText = 220, kPhoneOpensText = 223;
// The name of the game's page in the app store.
constexpr std::uint32_t kStorePageName = 240;

// The calls that record an analytics event.
const std::vector<std::string> kEventCalls = {"CustomEvent",   "CustomEventMap", "CustomEventMapString", "CustomEventObject",
                                              "startLevel",    "finishLevel",    "giveUpLevel",          "failLevel",
                                              "OnUnlockLevel", "OnUnlockStage",  "RewardBtnShow",        "RewardBtnClick",
                                              "OnRoundNum",    "OnPlayerLevel"};
// Preparations a phone's SDK makes by itself; the desktop has nothing to prepare.
const std::vector<std::string> kPreparations = {"Initialize",      "loadRewardVideo",  "loadInterstitial",
                                                "loadInterstitialVideoAd", "loadNative", "setIsCustomPolicy",
                                                "setAgreePolicy",  "SetPlayingGame",   "addGameCenterLaunchListener"};
// Pages and apps a phone would open, by call: what each is, for the log, and the text id of its name, for the
// toast that tells the player (0: a call no player makes, which is only logged).
struct Page {
    const char* what;
    std::uint32_t name;
};
const std::map<std::string, Page> kPages = {
    {"showUserCenter", {"the SDK's user centre", 241}},       {"callPhone", {"the dialler for", 242}},
    {"skipWeiChat", {"the chat app with", 243}},              {"BindAccount", {"the account binding page", 244}},
    {"login", {"the login page", 245}},                       {"showUserProtocolDetail", {"the user agreement", 246}},
    {"showPrivacyPolicyDetail", {"the privacy policy", 247}}, {"realNameCertification", {"the real-name check", 248}},
    {"launchGameCenter", {"the game centre", 249}},           {"LeisureGameSubject", {"the casual-games page", 250}},
    {"GameForum", {"the game forum", 251}},                   {"GameRecommend", {"the recommended games", 252}},
    {"showSplash", {"a splash ad for", 0}}};

// Tells the player what a phone would open here.
void ShowPhoneOpens(std::uint32_t pageName) {
    ScreenRequests::ShowHint(GameTexts::Text(kPhoneOpensText, GameTexts::Text(pageName)));
}

// A missing argument reads as an empty text, so handlers can index without checking how many
// arguments came.
std::string Arg(const std::vector<std::string>& args, std::size_t index) {
    return index < args.size() ? args[index] : std::string();
}

std::string Answer(bool value) { return value ? "true" : "false"; }

// Reads the leading digits and ignores what follows: "12px" gives 12. An absent, empty,
// non-numeric or overflowing argument leaves the 0 set here, because from_chars writes nothing on
// failure.
int IntArg(const std::vector<std::string>& args, std::size_t index) {
    const std::string text = Arg(args, index);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
    return text;
}

}  // namespace

// Members are built in the order of their declaration, so the settings are loaded before
// Handlers() walks them; declaring mHandlers above mSettings would read an unbuilt object. Many
// handlers keep this, so the bridge has to stay at its address while they are in use.
DesktopJavaBridge::DesktopJavaBridge(std::filesystem::path dataFolder)
    : mAnalytics(dataFolder / "analytics.jsonl"), mSettings(DesktopSdkSettings::Load(dataFolder / "sdk-settings.json")),
      mHandlers(Handlers()) {}

// Losses are otherwise reported by the next successful write, which may not come before the bridge
// goes.
DesktopJavaBridge::~DesktopJavaBridge() { ReportLostEvents(); }

std::string DesktopJavaBridge::Call(const std::string& method, const std::vector<std::string>& args) {
    const auto handler = mHandlers.find(method);
    if (handler != mHandlers.end()) return handler->second(args);
    // insert tells whether the name is new, so an unknown method is warned about once, however
    // often the game calls it.
    if (mUnknown.insert(method).second)
        engine::Debug::LogWarning("desktop SDK: no stand-in for " + method + "; it answers nothing");
    return {};
}

// Fills the table in layers, where a later assignment replaces an earlier one under the same name.
// The order matters for skipQQChat: it is a switch, so the settings loop gives it a plain answer,
// and the handler further down replaces that with one that logs as well.
std::map<std::string, DesktopJavaBridge::Handler> DesktopJavaBridge::Handlers() {
    std::map<std::string, Handler> handlers;
    for (const std::string& call : kEventCalls)
        handlers[call] = [this, call](const std::vector<std::string>& args) {
            AppendEvent(call, args);
            return std::string();
        };
    for (const std::string& call : kPreparations) handlers[call] = [](const std::vector<std::string>&) { return std::string(); };
    for (const auto& [name, flag] : mSettings.switches)
        handlers[name] = [this, name = name](const std::vector<std::string>&) { return Answer(mSettings.Switch(name)); };
    for (const auto& [name, text] : mSettings.texts)
        handlers[name] = [this, name = name](const std::vector<std::string>&) { return mSettings.texts.at(name); };
    for (const auto& [name, number] : mSettings.numbers)
        handlers[name] = [this, name = name](const std::vector<std::string>&) { return std::to_string(mSettings.numbers.at(name)); };
    // With the argument 123, callPhone logs "desktop SDK: callPhone would open the dialler for
    // 123" and shows a toast, while showSplash, whose name id is 0, is logged alone.
    for (const auto& [call, page] : kPages)
        handlers[call] = [call = call, page = page](const std::vector<std::string>& args) {
            std::string line = "desktop SDK: " + call + " would open " + page.what;
            if (!args.empty()) line.append(" ").append(Joined(args));
            engine::Debug::Log(line);
            if (page.name) ShowPhoneOpens(page.name);
            return std::string();
        };

    handlers["showPrivacyPolicy"] = [](const std::vector<std::string>&) {
        engine::Debug::Log("desktop SDK: the privacy policy is taken as agreed");
        return std::string();
    };
    handlers["exit"] = [this](const std::vector<std::string>&) {
        Exit();
        return std::string();
    };
    handlers["showState"] = [this](const std::vector<std::string>& args) { return Answer(mSettings.State(Arg(args, 0))); };
    handlers["getStandardTime"] = [](const std::vector<std::string>&) {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        return std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    };

    handlers["loadAndShowRewardVideoAD"] = [this](const std::vector<std::string>& args) { return ShowRewardVideo(Arg(args, 0)); };
    // Loading and showing are one step here, so the plain show call gets a copy of the same
    // handler. The copy must come after the assignment above, or it would be an empty function,
    // which throws when called.
    handlers["showRewardVideoAD"] = handlers["loadAndShowRewardVideoAD"];
    handlers["loadAndShowInterstitialAD"] = [this](const std::vector<std::string>& args) {
        ShowInterstitial(Arg(args, 0), false);
        return std::string();
    };
    handlers["showInterstitialAD"] = handlers["loadAndShowInterstitialAD"];
    handlers["loadAndShowInterstitialVideoAd"] = [this](const std::vector<std::string>& args) {
        ShowInterstitial(Arg(args, 0), true);
        return std::string();
    };
    handlers["showInterstitialVideoAd"] = handlers["loadAndShowInterstitialVideoAd"];
    for (const bool bottom : {true, false})
        handlers[bottom ? "openBannerADBottom" : "openBannerADTop"] = [this, bottom](const std::vector<std::string>&) {
            if (mSettings.Switch("includeAD")) mStage.ShowBanner(bottom);
            return std::string();
        };
    // Not tied to includeAD, unlike opening a banner.
    handlers["closeBannerAD"] = [this](const std::vector<std::string>&) {
        mStage.HideBanner();
        return std::string();
    };
    handlers["loadAndShowNative"] = [this](const std::vector<std::string>& args) {
        ShowNative(args);
        return std::string();
    };
    handlers["showNativeAd"] = handlers["loadAndShowNative"];
    handlers["hideNativeAd"] = [this](const std::vector<std::string>&) {
        mStage.HideNative();
        return std::string();
    };

    handlers["gotoMarket"] = [](const std::vector<std::string>&) {
        engine::Debug::Log("desktop SDK: gotoMarket would open the game's store page");
        ShowPhoneOpens(kStorePageName);
        SendCallbackNextFrame("GotoMarketCallBack", "");
        return std::string();
    };
    // ShareCallBack follows even where the clipboard refuses the text; the difference is a toast
    // for a copied text and a log line otherwise.
    handlers["share"] = [](const std::vector<std::string>& args) {
        const std::string text = Arg(args, 0);
        if (CopyToClipboard(text)) ScreenRequests::ShowHint(GameTexts::Text(kShareCopiedText, text));
        else engine::Debug::Log("desktop SDK: share would offer the text " + text);
        SendCallbackNextFrame("ShareCallBack", text);
        return std::string();
    };
    handlers["copyContent"] = [](const std::vector<std::string>& args) { return Answer(CopyToClipboard(Arg(args, 0))); };
    handlers["skipQQChat"] = [this](const std::vector<std::string>& args) {
        engine::Debug::Log("desktop SDK: skipQQChat would open a chat with " + Arg(args, 0));
        return Answer(mSettings.Switch("skipQQChat"));
    };
    handlers["joinQQGroup"] = [](const std::vector<std::string>& args) {
        engine::Debug::Log("desktop SDK: joinQQGroup would open the group " + Arg(args, 0));
        return Answer(false);
    };
    handlers["sensitiveWordsCheckNickName"] = [](const std::vector<std::string>& args) {
        // The desktop accepts every nickname.
        SendCallbackNextFrame("sensitiveWordsCheckNickNameCallBackSuccess", Arg(args, 0));
        return std::string();
    };

    // The six types share one handler, since answers travel as text and the conversion falls to
    // the caller. Arguments after the key are ignored.
    for (const char* call : {"GetConfigString", "GetConfigInt", "GetConfigLong", "GetConfigFloat", "GetConfigDouble",
                             "GetConfigBoolean"})
        handlers[call] = [this](const std::vector<std::string>& args) { return Config(Arg(args, 0)); };
    return handlers;
}

// A text is returned bare, as dump() would put quotes around it; other values come as JSON, so 5
// gives "5" and true gives "true". A key the file does not set gives an empty text.
std::string DesktopJavaBridge::Config(const std::string& key) const {
    const auto value = mSettings.config.find(key);
    if (value == mSettings.config.end()) return {};
    return value->is_string() ? value->get<std::string>() : value->dump();
}

void DesktopJavaBridge::AppendEvent(const std::string& method, const std::vector<std::string>& args) {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    // Gives one object per line, with its keys in alphabetical order:
    // {"args":["3"],"call":"startLevel","time_ms":...}.
    const nlohmann::json line = {{"time_ms", millis}, {"call", method}, {"args", args}};
    std::ofstream out(mAnalytics, std::ios::app);
    // The flush belongs to the test: without it a full disk might show only when the stream
    // closes, after the event was taken as written. The replace handler swaps invalid UTF-8 for a
    // substitute character, where dump() would otherwise throw.
    if (out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush) {
        ReportLostEvents();
        return;
    }
    // Said once until writing works again, so a full disk does not fill the log as well; the events lost
    // meanwhile are counted then.
    if (mAnalyticsLost++ == 0) engine::Debug::LogError("desktop SDK: cannot write " + mAnalytics.string());
}

// Resets the count, so each run of failures is reported once: after three failed writes and a good
// one it says 3 events, and the next failure is logged as a new one.
void DesktopJavaBridge::ReportLostEvents() {
    if (mAnalyticsLost == 0) return;
    engine::Debug::LogError("desktop SDK: " + std::to_string(mAnalyticsLost) +
                            (mAnalyticsLost == 1 ? " analytics event" : " analytics events") + " could not be written to " +
                            mAnalytics.string());
    mAnalyticsLost = 0;
}

std::string DesktopJavaBridge::ShowRewardVideo(const std::string& placement) {
    // Whatever happens, exactly one of the two callbacks follows, as the phone's SDK promises.
    if (mStage.video() || !mSettings.Switch("includeAD") || !mSettings.Switch("isReadyRewardVideo")) {
        engine::Debug::Log("desktop SDK: no rewarded video can show now for " + placement);
        SendCallbackNextFrame("ShowAwardVideoFailedCallBack", placement);
        return {};
    }
    // Unlike the refusal above, this result is sent straight from the stage when the video ends.
    // The placement is copied, since the caller's text may be gone by then, and the SDK object is
    // looked up at that moment.
    mStage.ShowRewardVideo(mSettings.videoSeconds, mSettings.videoOutcome, [placement](bool watched) {
        if (engine::GameObject* sdk = engine::GameObject::Find(InlandSdkTools::kObjectName))
            sdk->SendMessage(watched ? "ShowAwardVideoCallBack" : "ShowAwardVideoFailedCallBack", placement);
    });
    return {};
}

// A plain interstitial can be closed after 0 seconds, so at once; a video one holds for the
// configured time. When it cannot show, nothing is sent back.
void DesktopJavaBridge::ShowInterstitial(const std::string& placement, bool video) {
    const bool ready = mSettings.Switch(video ? "isReadyInterstitialVideoAd" : "isReadyInterstitial");
    if (mSettings.Switch("includeAD") && ready) mStage.ShowInterstitial(placement, video ? mSettings.interstitialVideoSeconds : 0);
}

// Argument 0 is skipped; 1 to 4 are x, y, width and height in window pixels, and a missing one
// counts as 0.
void DesktopJavaBridge::ShowNative(const std::vector<std::string>& args) {
    if (mSettings.Switch("includeAD") && mSettings.Switch("isReadyNative"))
        mStage.ShowNative(IntArg(args, 1), IntArg(args, 2), IntArg(args, 3), IntArg(args, 4));
}

void DesktopJavaBridge::Exit() {
    // The back key closes the ad on top first, as it does on a phone.
    if (mStage.Back()) return;
    ScreenRequests::Ask(kQuitTitle, kQuitBody, kYes, kNo, [] { engine::Application::Quit(); });
}

// Puts the message off a frame so that the SDK call returns to the game before its callback
// arrives. Both texts are copied into the action, and the SDK object is looked up when it runs;
// without one the message is dropped.
void DesktopJavaBridge::SendCallbackNextFrame(const std::string& callback, const std::string& argument) {
    RunNextFrame([callback, argument] {
        if (engine::GameObject* sdk = engine::GameObject::Find(InlandSdkTools::kObjectName)) sdk->SendMessage(callback, argument);
    });
}
