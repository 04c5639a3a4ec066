/*
 * Carries the game's SDK operations to the host as named calls with text arguments, and brings the
 * SDK's messages back into the game. The operations go through Call, the one place that touches
 * the Java bridge; CallBool, CallInteger and CallReal turn its text answer into a value and fall
 * back to false or 0 when the text does not fit. Results that come later arrive through OnMessage,
 * which hands video results to GameADManager, nickname answers to the callbacks kept in
 * CheckNickNameDic, and clears IsGotoMarket. The current component is held in a handle of the
 * GameContext, filled by instance or Awake.
 */
#include "platform/InlandSdkTools.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <iomanip>
#include <locale>
#include <optional>
#include <sstream>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/GameADManager.h"

namespace {

std::string Text(std::int64_t value) { return std::to_string(value); }

// Decimal text in the classic locale, through streams: not every standard library has
// floating-point to_chars and from_chars.
std::optional<double> ParseReal(const std::string& text) {
    // Stream extraction would skip leading blanks and take a plus sign, so the first character is
    // checked here: " 5" and "+5" are refused. A lone "-" gets past this test and fails in the
    // extraction below.
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
        return std::nullopt;
    std::istringstream in(text);
    // A new stream takes the global locale. Under one with a decimal comma, "1.5" would stop at
    // the point and be refused as having text left over.
    in.imbue(std::locale::classic());
    double value = 0;
    // The whole text must be the number: "12px" reads 12, then peek finds "p" and the result is
    // empty. A value too large for a double, such as "1e999", fails in the extraction.
    if (!(in >> value) || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    return value;
}

// The shortest text that reads back as the same value.
std::string Text(double value) {
    // Without this, "inf" or "nan" would go to the host as an argument, as no number of digits
    // makes them read back through ParseReal.
    if (!std::isfinite(value)) return "0";
    std::string text;
    // Tries one more significant digit each time: 0.25 gives "0.2" with one digit, which reads
    // back as another value, then "0.25" with two, which matches and ends the loop. Seventeen
    // digits are enough to tell any two doubles apart, hence the limit.
    for (int digits = 1; digits <= 17; ++digits) {
        std::ostringstream out;
        out.imbue(std::locale::classic());
        out << std::setprecision(digits) << value;
        text = out.str();
        if (ParseReal(text) == value) break;
    }
    return text;
}

// These are the same two words CallBool accepts, so a yes or no has one spelling in both
// directions.
std::string Text(bool value) { return value ? "true" : "false"; }

}  // namespace

// Tries the cheapest source first: the handle, then a search of the scene, then a new component on
// a new object. The object must bear kObjectName, because the SDK addresses its messages to that
// name.
InlandSdkTools* InlandSdkTools::instance() {
    if (InlandSdkTools* live = m_Instance().get()) return live;
    if (auto* found = engine::Scene::Current().FindObjectOfType<InlandSdkTools>()) {
        m_Instance().Reset(found);
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create(kObjectName, engine::GameObject::Find("Main"));
    auto* made = holder->AddComponent<InlandSdkTools>();
    // Awake fills the handle itself if it has already run by now; the test then keeps that entry.
    if (!m_Instance()) m_Instance().Reset(made);
    return m_Instance().get();
}

// With the handle already filled it leaves before Initialize, so a second component neither
// replaces the current one nor starts the SDK again.
void InlandSdkTools::Awake() {
    if (m_Instance()) return;
    m_Instance().Reset(this);
    Initialize();
}

// The set is keyed by method alone, so the first reason wins. With no host, GetConfigInt is logged
// by Call, and the complaint of CallInteger about the empty answer that follows is dropped.
void InlandSdkTools::Unserved(const std::string& method, const std::string& why) {
    if (mUnserved.insert(method).second) engine::Debug::LogWarning("InlandSdk: " + method + " " + why);
}

// Failure is reported as an empty string, which callers cannot tell from a host that really
// answered with empty text. The bridge is fetched anew for each call and never stored.
std::string InlandSdkTools::Call(const std::string& method, const std::vector<std::string>& args) {
    engine::JavaBridge* bridge = engine::Application::javaBridge();
    if (!bridge) {
        Unserved(method, "has no host to answer it; the feature stays off");
        return {};
    }
    try {
        return bridge->Call(method, args);
    } catch (const std::exception& error) {
        Unserved(method, std::string("failed in the host: ") + error.what());
        return {};
    }
}

bool InlandSdkTools::CallBool(const std::string& method, const std::vector<std::string>& args) {
    const std::string answer = Call(method, args);
    // The comparison is exact: "1" or "TRUE" counts as no and is logged, while "false" is an
    // ordinary answer and stays silent.
    if (answer == "true") return true;
    if (answer != "false") Unserved(method, "gave no yes or no; taken as no");
    return false;
}

std::int64_t InlandSdkTools::CallInteger(const std::string& method, std::int64_t low, std::int64_t high,
                                         const std::vector<std::string>& args) {
    const std::string answer = Call(method, args);
    std::int64_t value = 0;
    const auto [end, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), value);
    // An empty answer sets ec, and "12a" leaves end short of the last character; both give 0. The
    // range test protects callers that narrow the result: 3000000000 fits 64 bits, but getAge
    // allows at most INT32_MAX, so it yields 0 instead of a cut-off number.
    if (ec != std::errc() || end != answer.data() + answer.size() || value < low || value > high) {
        Unserved(method, "gave no whole number in range; taken as 0");
        return 0;
    }
    return value;
}

double InlandSdkTools::CallReal(const std::string& method, const std::vector<std::string>& args) {
    const std::string answer = Call(method, args);
    const std::optional<double> value = ParseReal(answer);
    if (!value || !std::isfinite(*value)) {
        Unserved(method, "gave no number; taken as 0");
        return 0;
    }
    return *value;
}

// The quoted name is what the host sees, here and in the operations below. A C++ method can be
// renamed freely, but changing the string, or the order of the arguments, changes the call itself.
void InlandSdkTools::Initialize() { Call("Initialize"); }
void InlandSdkTools::ShowPrivacyPolicy() { Call("showPrivacyPolicy"); }
void InlandSdkTools::ExitSDK() { Call("exit"); }

void InlandSdkTools::CustomEvent(const std::string& eventId) { Call("CustomEvent", {eventId}); }
void InlandSdkTools::CustomEventMap(const std::string& eventId, const std::string& key, const std::string& value) {
    Call("CustomEventMap", {eventId, key, value});
}
void InlandSdkTools::LevelStart(const std::string& levelId, const std::string& scene) { Call("startLevel", {levelId, scene}); }
void InlandSdkTools::LevelFinish(const std::string& levelId) { Call("finishLevel", {levelId}); }

bool InlandSdkTools::IncludeAD() { return CallBool("includeAD"); }
bool InlandSdkTools::ShowState(const std::string& key) { return CallBool("showState", {key}); }
bool InlandSdkTools::ShowMarket() { return CallBool("showMarket"); }

// No message in OnMessage reports the end of a preload; readiness is asked for with
// isReadyRewardVideo.
void InlandSdkTools::loadRewardVideo() { Call("loadRewardVideo"); }
bool InlandSdkTools::isReadyRewardVideo() { return CallBool("isReadyRewardVideo"); }
// Returns without a result. The outcome comes later through OnMessage, as ShowAwardVideoCallBack
// or ShowAwardVideoFailedCallBack.
void InlandSdkTools::LoadAndShowRewardVideoAD(const std::string& placement) { Call("loadAndShowRewardVideoAD", {placement}); }
void InlandSdkTools::loadInterstitial() { Call("loadInterstitial"); }
void InlandSdkTools::LoadAndShowInterstitial(const std::string& placement) { Call("loadAndShowInterstitialAD", {placement}); }
void InlandSdkTools::loadInterstitialVideoAd() { Call("loadInterstitialVideoAd"); }
void InlandSdkTools::LoadAndShowInterstitialVideoAd(const std::string& placement) {
    Call("loadAndShowInterstitialVideoAd", {placement});
}
void InlandSdkTools::loadNative() { Call("loadNative"); }
bool InlandSdkTools::isReadyNative() { return CallBool("isReadyNative"); }
void InlandSdkTools::LoadAndShowNative(const std::string& placement, int x, int y, int width, int height) {
    // The explicit std::int64_t is needed: a plain int converts equally well to the integer,
    // double and bool versions of Text, and the call would be ambiguous.
    Call("loadAndShowNative", {placement, Text(std::int64_t{x}), Text(std::int64_t{y}), Text(std::int64_t{width}),
                               Text(std::int64_t{height})});
}
void InlandSdkTools::HideNativeAd() { Call("hideNativeAd"); }
void InlandSdkTools::ShowBannerAd(const std::string& placement, bool isBottom) {
    Call(isBottom ? "openBannerADBottom" : "openBannerADTop", {placement});
}
void InlandSdkTools::HideBannerAd() { Call("closeBannerAD"); }

void InlandSdkTools::showUserCenter() { Call("showUserCenter"); }
void InlandSdkTools::GotoMarket() {
    // Set before the call, so that a GotoMarketCallBack arriving while the call still runs is not
    // overwritten and the flag left on.
    IsGotoMarket = true;
    Call("gotoMarket");
}
void InlandSdkTools::Share(const std::string& text) { Call("share", {text}); }
void InlandSdkTools::CallPhone(const std::string& number) { Call("callPhone", {number}); }
bool InlandSdkTools::CopyContent(const std::string& text) { return CallBool("copyContent", {text}); }
bool InlandSdkTools::skipQQChat(const std::string& qq) { return CallBool("skipQQChat", {qq}); }

void InlandSdkTools::BindAccount() { Call("BindAccount"); }
void InlandSdkTools::login() { Call("login"); }
void InlandSdkTools::showUserProtocolDetail() { Call("showUserProtocolDetail"); }
void InlandSdkTools::showPrivacyPolicyDetail() { Call("showPrivacyPolicyDetail"); }
void InlandSdkTools::realNameCertification() { Call("realNameCertification"); }
void InlandSdkTools::addGameCenterLaunchListener() { Call("addGameCenterLaunchListener"); }
void InlandSdkTools::launchGameCenter() { Call("launchGameCenter"); }
void InlandSdkTools::LeisureGameSubject() { Call("LeisureGameSubject"); }
// The name sent is spelled differently from the method; the host is addressed by the string.
void InlandSdkTools::GameFourum() { Call("GameForum"); }
void InlandSdkTools::GameRecommend() { Call("GameRecommend"); }

bool InlandSdkTools::isSupportBindAccount() { return CallBool("isSupportBindAccount"); }
bool InlandSdkTools::isAgreePolicy() { return CallBool("isAgreePolicy"); }
bool InlandSdkTools::isRealNameCertification() { return CallBool("isRealNameCertification"); }
bool InlandSdkTools::isSupportGameLaunchPrivilege() { return CallBool("isSupportGameLaunchPrivilege"); }
bool InlandSdkTools::isTestEnv() { return CallBool("isTestEnv"); }
bool InlandSdkTools::ShowAdTip() { return CallBool("showADTip"); }
bool InlandSdkTools::isReadyInterstitial() { return CallBool("isReadyInterstitial"); }
bool InlandSdkTools::isReadyInterstitialVideoAd() { return CallBool("isReadyInterstitialVideoAd"); }

std::string InlandSdkTools::GetChannelName() { return Call("getChannelName"); }
std::string InlandSdkTools::getUserProtocolUrl() { return Call("getUserProtocolUrl"); }
std::string InlandSdkTools::getPrivacyPolicyUrl() { return Call("getPrivacyPolicyUrl"); }
std::string InlandSdkTools::getTyrroSdkVersionName() { return Call("getTyrroSdkVersionName"); }
int InlandSdkTools::getTyrroSdkVersionCode() {
    // The limits passed to CallInteger guarantee that the cast to int loses nothing.
    return static_cast<int>(CallInteger("getTyrroSdkVersionCode", INT32_MIN, INT32_MAX));
}
int InlandSdkTools::getAge() { return static_cast<int>(CallInteger("getAge", INT32_MIN, INT32_MAX)); }

std::int64_t InlandSdkTools::GetStandardTime() {
    const std::int64_t millis = CallInteger("getStandardTime", INT64_MIN, INT64_MAX);
    // Zero is what CallInteger returns on failure, so it leaves curdateTime alone; a genuine 0 is
    // treated the same way. Otherwise 1500 becomes the point 1.5 seconds after the epoch,
    // converted to the tick of the system clock.
    if (millis != 0) curdateTime = DateTime(std::chrono::duration_cast<DateTime::duration>(std::chrono::milliseconds(millis)));
    return millis;
}

void InlandSdkTools::LevelGiveUp(const std::string& levelId) { Call("giveUpLevel", {levelId}); }
void InlandSdkTools::LevelFail(const std::string& levelId) { Call("failLevel", {levelId}); }
void InlandSdkTools::OnUnlockLevel(const std::string& levelId) { Call("OnUnlockLevel", {levelId}); }
void InlandSdkTools::OnUnlockStage(const std::string& stageId) { Call("OnUnlockStage", {stageId}); }
void InlandSdkTools::RewardBtnShow(const std::string& placement) { Call("RewardBtnShow", {placement}); }
void InlandSdkTools::RewardBtnClick(const std::string& placement) { Call("RewardBtnClick", {placement}); }
void InlandSdkTools::OnRoundNum(int round) { Call("OnRoundNum", {Text(std::int64_t{round})}); }
void InlandSdkTools::OnPlayerLevel(int level) { Call("OnPlayerLevel", {Text(std::int64_t{level})}); }

void InlandSdkTools::ShowInterstitial(const std::string& placement) { Call("showInterstitialAD", {placement}); }
void InlandSdkTools::ShowInterstitialVideoAd(const std::string& placement) { Call("showInterstitialVideoAd", {placement}); }
void InlandSdkTools::ShowRewardVideoAD(const std::string& placement) { Call("showRewardVideoAD", {placement}); }
void InlandSdkTools::showSplash(const std::string& placement) { Call("showSplash", {placement}); }
void InlandSdkTools::ShowNativeAd(const std::string& placement, int x, int y, int width, int height) {
    Call("showNativeAd", {placement, Text(std::int64_t{x}), Text(std::int64_t{y}), Text(std::int64_t{width}),
                          Text(std::int64_t{height})});
}

bool InlandSdkTools::joinQQGroup(const std::string& group) {
    Call("joinQQGroup", {group});
    return false;
}
void InlandSdkTools::skipWeiChat(const std::string& text) { Call("skipWeiChat", {text}); }
void InlandSdkTools::SensitiveWordsCheckNickName(const std::string& text, NickNameCheck callback) {
    // Stored before the call, so an answer arriving during it finds its callback. For a text
    // already waiting, try_emplace keeps the old entry and the new callback is never run, yet the
    // request is still sent; the first answer removes the entry and a second one finds nothing.
    CheckNickNameDic.try_emplace(text, std::move(callback));
    Call("sensitiveWordsCheckNickName", {text});
}

void InlandSdkTools::setIsCustomPolicy(bool value) { Call("setIsCustomPolicy", {Text(value)}); }
void InlandSdkTools::setAgreePolicy(bool value) { Call("setAgreePolicy", {Text(value)}); }
void InlandSdkTools::SetPlayingGame(bool value) { Call("SetPlayingGame", {Text(value)}); }

void InlandSdkTools::CustomEventMapString(const std::string& eventId, const std::string& value) {
    Call("CustomEventMapString", {eventId, value});
}
void InlandSdkTools::CustomEventObject(const std::string& eventId, const std::string& text, int number,
                                       std::int64_t longNumber, float floatNumber, double doubleNumber,
                                       std::int16_t shortNumber) {
    // The values go by position. The float is widened first, so its text shows the exact widened
    // value: 0.1f is sent as "0.10000000149011612", not "0.1".
    Call("CustomEventObject", {eventId, text, Text(std::int64_t{number}), Text(longNumber),
                               Text(static_cast<double>(floatNumber)), Text(doubleNumber), Text(std::int64_t{shortNumber})});
}

std::string InlandSdkTools::GetConfigString(const std::string& key) { return Call("GetConfigString", {key}); }
// A key whose value is 0 and a key without a usable answer both return 0; the same holds for the
// other numeric readers.
int InlandSdkTools::GetConfigInt(const std::string& key) {
    return static_cast<int>(CallInteger("GetConfigInt", INT32_MIN, INT32_MAX, {key}));
}
std::int64_t InlandSdkTools::GetConfigLong(const std::string& key) {
    return CallInteger("GetConfigLong", INT64_MIN, INT64_MAX, {key});
}
float InlandSdkTools::GetConfigFloat(const std::string& key) {
    return static_cast<float>(CallReal("GetConfigFloat", {key}));
}
double InlandSdkTools::GetConfigDouble(const std::string& key) { return CallReal("GetConfigDouble", {key}); }
bool InlandSdkTools::GetConfigBoolean(const std::string& key) { return CallBool("GetConfigBoolean", {key}); }

InlandSdkTools::DateTime InlandSdkTools::NowTime() { return std::chrono::system_clock::now(); }

std::uint64_t InlandSdkTools::GetDateTime(DateTime dateTime) {
    // Rounds down, not towards zero: half a second before the epoch becomes -1 and is caught
    // below, where truncation would give 0 and pass as a valid time. After the epoch, 1999
    // milliseconds give 1.
    const auto seconds = std::chrono::floor<std::chrono::seconds>(dateTime.time_since_epoch()).count();
    if (seconds < 0) {
        engine::Debug::LogError("GetDateTime: the time lies before 1970-01-01");
        return 0;
    }
    return static_cast<std::uint64_t>(seconds);
}

void InlandSdkTools::FinishNickNameCheck(const std::string& content, bool passed) {
    engine::Debug::Log((passed ? "文字判断成功" : "文字判断失败") + content);
    auto pending = CheckNickNameDic.find(content);
    // An answer to a text nobody waits for, such as a repeated one, ends here after being logged.
    if (pending == CheckNickNameDic.end()) return;
    // The callback is taken out and its entry erased before it runs, so it may start a new check
    // of the same text. Were the entry still there, try_emplace would refuse the new callback.
    NickNameCheck callback = std::move(pending->second);
    CheckNickNameDic.erase(pending);
    // An empty std::function may have been registered, and calling it would throw.
    if (callback) callback(content, passed);
}

// The result tells whether the message name is known, not whether anything was done: it is true
// even if there is no ads manager or no waiting nickname check.
bool InlandSdkTools::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "ShowAwardVideoCallBack") {
        // The argument is not passed on; GameADManager matches the result to the request it has
        // pending. Its instance is null without "Main", and the result is then dropped.
        if (GameADManager* ads = GameADManager::instance()) ads->ShowAwardVideoCallBack();
    } else if (method == "ShowAwardVideoFailedCallBack") {
        if (GameADManager* ads = GameADManager::instance()) ads->ShowAwardVideoFailedCallBack();
    } else if (method == "GotoMarketCallBack") {
        IsGotoMarket = false;
    } else if (method == "sensitiveWordsCheckNickNameCallBackSuccess") {
        FinishNickNameCheck(argument, true);
    } else if (method == "sensitiveWordsCheckNickNameCallBackFailed") {
        FinishNickNameCheck(argument, false);
    } else {
        // ShareCallBack needs nothing; anything else is not a callback of the SDK.
        return method == "ShareCallBack";
    }
    return true;
}
