#include "platform/DesktopJavaBridge.h"

#include <chrono>
#include <fstream>
#include <set>

#include "core/Scheduler.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/InlandSdkTools.h"

namespace {

// The calls that record an analytics event.
const std::set<std::string> kEventCalls = {"CustomEvent", "CustomEventMap", "CustomEventMapString", "CustomEventObject",
                                           "startLevel",  "finishLevel",    "giveUpLevel",          "failLevel"};

// Switches and readiness when the settings file does not say otherwise: everything on and ready.
nlohmann::json DefaultSettings() {
    return {{"includeAD", true},
            {"showMarket", true},
            {"isReadyRewardVideo", true},
            {"isReadyNative", false},
            {"isReadyInterstitial", true},
            {"isReadyInterstitialVideoAd", true},
            {"copyContent", true},
            {"skipQQChat", true},
            {"showState", {{"incentive_ad_2", true}, {"share", true}, {"qqgroup", true}}}};
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args) text += (text.empty() ? "" : ", ") + arg;
    return text;
}

}  // namespace

DesktopJavaBridge::DesktopJavaBridge(std::filesystem::path dataFolder)
    : mAnalytics(dataFolder / "analytics.jsonl"), mSettings(DefaultSettings()) {
    std::ifstream in(dataFolder / "sdk-settings.json");
    if (!in) return;
    auto overrides = nlohmann::json::parse(in, nullptr, false);
    if (overrides.is_discarded() || !overrides.is_object()) {
        engine::Debug::LogWarning("sdk-settings.json is not a JSON object; using the default switches");
        return;
    }
    mSettings.merge_patch(overrides);
}

std::string DesktopJavaBridge::Call(const std::string& method, const std::vector<std::string>& args) {
    if (kEventCalls.count(method)) {
        AppendEvent(method, args);
        return {};
    }
    if (method == "exit") {
        engine::Application::Quit();
        return {};
    }
    if (method == "showState") return Switch(method, args.empty() ? std::string() : args.front()) ? "true" : "false";
    if (mSettings.contains(method) && mSettings[method].is_boolean()) return Switch(method) ? "true" : "false";
    if (method == "loadAndShowRewardVideoAD") {
        // No video on the desktop: the watched-to-the-end callback follows on the next frame, as the SDK's would.
        SendCallbackNextFrame("ShowAwardVideoCallBack", args.empty() ? std::string() : args.front());
        return {};
    }
    engine::Debug::Log("desktop SDK: " + method + "(" + Joined(args) + ") would be handled by the phone");
    return {};
}

bool DesktopJavaBridge::Switch(const std::string& name, const std::string& key) const {
    const auto it = mSettings.find(name);
    if (it == mSettings.end()) return false;
    if (key.empty()) return it->is_boolean() && it->get<bool>();
    const auto value = it->find(key);
    return value != it->end() && value->is_boolean() && value->get<bool>();
}

void DesktopJavaBridge::AppendEvent(const std::string& method, const std::vector<std::string>& args) {
    const auto now = std::chrono::system_clock::now();
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
    const nlohmann::json line = {{"time_ms", millis}, {"call", method}, {"args", args}};
    std::error_code ec;
    std::filesystem::create_directories(mAnalytics.parent_path(), ec);
    std::ofstream out(mAnalytics, std::ios::app);
    if (!out) {
        engine::Debug::LogError("desktop SDK: cannot write " + mAnalytics.string());
        return;
    }
    out << line.dump() << '\n';
}

void DesktopJavaBridge::SendCallbackNextFrame(const std::string& callback, const std::string& argument) {
    auto deliver = [callback, argument] {
        if (engine::GameObject* sdk = engine::GameObject::Find(InlandSdkTools::kObjectName))
            sdk->SendMessage(callback, argument);
    };
    Scheduler::Instance.AddFrame(1, false, OnScheduler::Make(this, std::hash<std::string>{}(callback), deliver));
}
