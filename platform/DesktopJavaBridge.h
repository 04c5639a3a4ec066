#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "platform/DesktopAdStage.h"
#include "platform/DesktopSdkSettings.h"

// The desktop's answer to every SDK call, behaving as a phone's SDK would: analytics events go to a
// JSON-lines file in the data folder, switches and readiness come from sdk-settings.json (with defaults),
// ads show as overlays on the top screen layer, the back key closes an ad or asks whether to quit, the
// clipboard serves copy and share, and every page a phone would open is logged instead.
class DesktopJavaBridge : public engine::JavaBridge {
public:
    // Events are appended to <dataFolder>/analytics.jsonl; the settings are read from <dataFolder>/sdk-settings.json.
    explicit DesktopJavaBridge(std::filesystem::path dataFolder);
    // Says how many analytics events were lost since writing last worked, if any.
    ~DesktopJavaBridge() override;

    std::string Call(const std::string& method, const std::vector<std::string>& args) override;

    const std::filesystem::path& analyticsFile() const { return mAnalytics; }
    const DesktopSdkSettings& settings() const { return mSettings; }
    DesktopAdStage& stage() { return mStage; }

private:
    using Handler = std::function<std::string(const std::vector<std::string>&)>;
    std::map<std::string, Handler> Handlers();
    void AppendEvent(const std::string& method, const std::vector<std::string>& args);
    void ReportLostEvents();
    std::string ShowRewardVideo(const std::string& placement);
    void ShowInterstitial(const std::string& placement, bool video);
    void ShowNative(const std::vector<std::string>& args);
    void Exit();
    std::string Config(const std::string& key) const;
    static void SendCallbackNextFrame(const std::string& callback, const std::string& argument);

    std::filesystem::path mAnalytics;
    DesktopSdkSettings mSettings;
    DesktopAdStage mStage;
    std::map<std::string, Handler> mHandlers;
    std::set<std::string> mUnknown;
    // Events that could not be written since writing last worked.
    long mAnalyticsLost = 0;
};
