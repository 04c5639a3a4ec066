#include "platform/InlandSdkTools.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/GameADManager.h"

InlandSdkTools* InlandSdkTools::instance() {
    if (InlandSdkTools* live = m_Instance.get()) return live;
    if (auto* found = engine::Scene::Current().FindObjectOfType<InlandSdkTools>()) {
        m_Instance.Reset(found);
        return found;
    }
    engine::GameObject* holder = engine::GameObject::Create(kObjectName, engine::GameObject::Find("Main"));
    auto* made = holder->AddComponent<InlandSdkTools>();
    if (!m_Instance) m_Instance.Reset(made);
    return m_Instance.get();
}

void InlandSdkTools::Awake() {
    if (m_Instance) return;
    m_Instance.Reset(this);
    Initialize();
}

std::string InlandSdkTools::Call(const std::string& method, const std::vector<std::string>& args) {
    engine::JavaBridge* bridge = engine::Application::javaBridge();
    if (!bridge) {
        // A run without a host (tests) answers nothing; say so once.
        static bool warned = false;
        if (!warned) engine::Debug::LogWarning("InlandSdk: no Java bridge; SDK calls answer nothing");
        warned = true;
        return {};
    }
    return bridge->Call(method, args);
}

bool InlandSdkTools::CallBool(const std::string& method, const std::vector<std::string>& args) {
    return Call(method, args) == "true";
}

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

void InlandSdkTools::loadRewardVideo() { Call("loadRewardVideo"); }
bool InlandSdkTools::isReadyRewardVideo() { return CallBool("isReadyRewardVideo"); }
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
    Call("loadAndShowNative", {placement, std::to_string(x), std::to_string(y), std::to_string(width), std::to_string(height)});
}
void InlandSdkTools::HideNativeAd() { Call("hideNativeAd"); }
void InlandSdkTools::ShowBannerAd(const std::string& placement, bool isBottom) {
    Call(isBottom ? "openBannerADBottom" : "openBannerADTop", {placement});
}
void InlandSdkTools::HideBannerAd() { Call("closeBannerAD"); }

void InlandSdkTools::showUserCenter() { Call("showUserCenter"); }
void InlandSdkTools::GotoMarket() {
    IsGotoMarket = true;
    Call("gotoMarket");
}
void InlandSdkTools::Share(const std::string& text) { Call("share", {text}); }
void InlandSdkTools::CallPhone(const std::string& number) { Call("callPhone", {number}); }
bool InlandSdkTools::CopyContent(const std::string& text) { return CallBool("copyContent", {text}); }
bool InlandSdkTools::skipQQChat(const std::string& qq) { return CallBool("skipQQChat", {qq}); }

bool InlandSdkTools::OnMessage(const std::string& method, const std::string& argument) {
    if (method == "ShowAwardVideoCallBack") {
        if (GameADManager* ads = GameADManager::instance()) ads->ShowAwardVideoCallBack();
    } else if (method == "ShowAwardVideoFailedCallBack") {
        if (GameADManager* ads = GameADManager::instance()) ads->ShowAwardVideoFailedCallBack();
    } else if (method == "GotoMarketCallBack") {
        IsGotoMarket = false;
    } else if (method == "sensitiveWordsCheckNickNameCallBackSuccess") {
        engine::Debug::Log("文字判断成功" + argument);
    } else if (method == "sensitiveWordsCheckNickNameCallBackFailed") {
        engine::Debug::Log("文字判断失败" + argument);
    } else {
        // ShareCallBack needs nothing; anything else is not a callback of the SDK.
        return method == "ShareCallBack";
    }
    return true;
}
