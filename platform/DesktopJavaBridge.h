#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "nlohmann/json.hpp"

// The desktop's answer to the SDK calls a phone would make: analytics events go to a JSON-lines
// file in the data folder, switches and readiness come from a settings file (with defaults), the
// exit flow quits, and everything a phone would open is logged instead.
class DesktopJavaBridge : public engine::JavaBridge {
public:
    // Events are appended to <dataFolder>/analytics.jsonl; switches are read from <dataFolder>/sdk-settings.json.
    explicit DesktopJavaBridge(std::filesystem::path dataFolder);

    std::string Call(const std::string& method, const std::vector<std::string>& args) override;

    const std::filesystem::path& analyticsFile() const { return mAnalytics; }

private:
    void AppendEvent(const std::string& method, const std::vector<std::string>& args);
    bool Switch(const std::string& name, const std::string& key = {}) const;
    void SendCallbackNextFrame(const std::string& callback, const std::string& argument);

    std::filesystem::path mAnalytics;
    nlohmann::json mSettings;
};
