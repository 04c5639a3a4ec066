#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "nlohmann/json.hpp"

// How the desktop's stand-in rewarded video ends.
enum class VideoOutcome { Complete, Close, Fail };

// What the desktop's SDK stand-in answers and how its ads behave, from sdk-settings.json in the data
// folder over sensible defaults (everything on and ready). A file that cannot be used, or a value of the
// wrong kind, is logged and leaves the defaults in place.
struct DesktopSdkSettings {
    // Yes-no answers by the SDK method's name ("includeAD", "isReadyRewardVideo", ...).
    std::map<std::string, bool> switches;
    // The remote switches of "showState" by key.
    std::map<std::string, bool> showState;
    // Text answers by method name ("getChannelName", ...).
    std::map<std::string, std::string> texts;
    // Whole-number answers by method name ("getAge", "getTyrroSdkVersionCode").
    std::map<std::string, std::int64_t> numbers;
    // The rewarded video: its length in seconds and how it ends.
    double videoSeconds = 5;
    VideoOutcome videoOutcome = VideoOutcome::Complete;
    // Seconds before an interstitial video can be closed.
    double interstitialVideoSeconds = 5;
    // Remote configuration values by key (GetConfigString and its kin).
    nlohmann::json config = nlohmann::json::object();

    // The defaults alone.
    static DesktopSdkSettings Defaults();
    // The defaults with what the file sets; an absent file is no error.
    static DesktopSdkSettings Load(const std::filesystem::path& file);

    // The switch by name; false for a name it does not know.
    bool Switch(const std::string& name) const;
    bool State(const std::string& key) const;

private:
    void Apply(const nlohmann::json& data);
    void ApplyVideo(const std::string& name, const nlohmann::json& data);
};
