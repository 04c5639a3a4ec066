#include "platform/DesktopSdkSettings.h"

#include <fstream>
#include <iterator>

#include "engine/Log.h"

namespace {

constexpr const char* kFileName = "sdk-settings.json";
// The file is a handful of switches: anything much larger or deeper is not one.
constexpr std::uintmax_t kMaxBytes = 1 << 20;
// The file's own object is level 1, and "showState" inside it level 2.
constexpr int kMaxDepth = 16;
constexpr std::size_t kMaxQuoted = 40;
// Below the time-out after which the ads manager gives up on an unanswered video.
constexpr double kMaxVideoSeconds = 90;

// An error, not a warning: the player wrote the file and must hear, on the terminal and in the log file, what of it
// the game could not use.
void Complain(const std::string& what) {
    engine::Debug::LogError(std::string(kFileName) + ": " + what);
}

// A key of the file as it may be quoted in the log.
std::string Quoted(const std::string& key) {
    // A key of 45 bytes is cut to its first 40 and three dots; one of exactly 40 stays whole.
    return "\"" + (key.size() > kMaxQuoted ? key.substr(0, kMaxQuoted) + "..." : key) + "\"";
}

// Whether brackets nest deeper than the limit anywhere in the text, strings aside.
bool NestsTooDeep(const std::string& text) {
    // One pass without recursion, run before parsing so that the parser is not given deeply nested
    // text.
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            // Level 16 still passes; a bracket that opens level 17 ends the scan.
            if (++depth > kMaxDepth) return true;
        } else if (c == '}' || c == ']') {
            // Kinds of bracket are not matched, and stray closing ones can take the depth below
            // zero; refusing such text is left to the parser.
            --depth;
        }
    }
    return false;
}

// Unlike the top level, takes keys the defaults do not have, so the file can add switches here. A
// refused value leaves the default, or no entry, which State() reads as false.
void TakeSwitches(const std::string& section, const nlohmann::json& data, std::map<std::string, bool>& into) {
    for (const auto& [key, value] : data.items()) {
        if (value.is_boolean()) into[key] = value.get<bool>();
        else Complain(section + Quoted(key) + " should be true or false; using the default");
    }
}

}  // namespace

// These names also serve as the list of what the file may set: Apply looks a key up in the three
// maps and takes the kind of value from the map that holds it. A new switch has to be added here
// before the file can set it.
DesktopSdkSettings DesktopSdkSettings::Defaults() {
    DesktopSdkSettings settings;
    settings.switches = {{"includeAD", true},
                         {"showMarket", true},
                         {"isReadyRewardVideo", true},
                         {"isReadyNative", true},
                         {"isReadyInterstitial", true},
                         {"isReadyInterstitialVideoAd", true},
                         {"skipQQChat", true},
                         {"isSupportBindAccount", false},
                         {"isAgreePolicy", true},
                         {"isRealNameCertification", true},
                         {"isSupportGameLaunchPrivilege", false},
                         {"isTestEnv", true},
                         {"showADTip", false}};
    settings.showState = {{"incentive_ad_2", true}, {"share", true}, {"qqgroup", true}};
    settings.texts = {{"getChannelName", "desktop"},
                      {"getUserProtocolUrl", "about:user-protocol"},
                      {"getPrivacyPolicyUrl", "about:privacy-policy"},
                      {"getTyrroSdkVersionName", "desktop-stand-in"}};
    settings.numbers = {{"getAge", 18}, {"getTyrroSdkVersionCode", 1}};
    return settings;
}

DesktopSdkSettings DesktopSdkSettings::Load(const std::filesystem::path& file) {
    DesktopSdkSettings settings = Defaults();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return settings;
    if (!std::filesystem::is_regular_file(status)) {
        Complain("is not a file; using the defaults");
        return settings;
    }
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > kMaxBytes) {
        Complain("cannot be read or is larger than 1 MiB; using the defaults");
        return settings;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened fails without reaching its end, so it is caught here and not
    // parsed as empty text.
    if (!in && !in.eof()) {
        Complain("cannot be read; using the defaults");
        return settings;
    }
    if (NestsTooDeep(text)) {
        Complain("nests deeper than " + std::to_string(kMaxDepth) + " levels; using the defaults");
        return settings;
    }
    // The false turns exceptions off, so bad syntax comes back as a discarded value.
    const auto data = nlohmann::json::parse(text, nullptr, false);
    if (data.is_discarded() || !data.is_object()) {
        Complain("is not a JSON object; using the defaults");
        return settings;
    }
    settings.Apply(data);
    return settings;
}

void DesktopSdkSettings::Apply(const nlohmann::json& data) {
    for (const auto& [key, value] : data.items()) {
        if (switches.count(key)) {
            if (value.is_boolean()) switches[key] = value.get<bool>();
            else Complain(Quoted(key) + " should be true or false; using the default");
        } else if (texts.count(key)) {
            if (value.is_string()) texts[key] = value.get<std::string>();
            else Complain(Quoted(key) + " should be a text; using the default");
        } else if (numbers.count(key)) {
            // 18 is taken, while 18.0 and "18" are refused.
            if (value.is_number_integer()) numbers[key] = value.get<std::int64_t>();
            else Complain(Quoted(key) + " should be a whole number; using the default");
        } else if (key == "showState") {
            // Merged key by key over the defaults, whereas "config" below replaces its whole
            // object and may hold values of any kind.
            if (value.is_object()) TakeSwitches("showState.", value, showState);
            else Complain("\"showState\" should be an object of switches; using the defaults");
        } else if (key == "rewardVideo" || key == "interstitialVideo") {
            if (value.is_object()) ApplyVideo(key, value);
            else Complain(Quoted(key) + " should be an object; using the defaults");
        } else if (key == "config") {
            if (value.is_object()) config = value;
            else Complain("\"config\" should be an object; using no configuration values");
        } else {
            Complain("unknown key " + Quoted(key) + " ignored");
        }
    }
}

void DesktopSdkSettings::ApplyVideo(const std::string& name, const nlohmann::json& data) {
    // One reference picks which length to write, so both videos share the range check.
    double& seconds = name == "rewardVideo" ? videoSeconds : interstitialVideoSeconds;
    for (const auto& [key, value] : data.items()) {
        if (key == "seconds") {
            // Both ends count: 0 and 90 are taken, 90.5 is refused.
            if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= kMaxVideoSeconds)
                seconds = value.get<double>();
            else Complain(name + ".seconds should be a number of seconds from 0 to 90; using the default");
        } else if (key == "outcome" && name == "rewardVideo") {
            static const std::map<std::string, VideoOutcome> kOutcomes = {
                {"complete", VideoOutcome::Complete}, {"close", VideoOutcome::Close}, {"fail", VideoOutcome::Fail}};
            // A value that is no text ends up as not found, like an unknown word, so one complaint
            // covers both.
            const auto outcome = value.is_string() ? kOutcomes.find(value.get<std::string>()) : kOutcomes.end();
            if (outcome != kOutcomes.end()) videoOutcome = outcome->second;
            else Complain("rewardVideo.outcome should be \"complete\", \"close\" or \"fail\"; using the default");
        } else {
            Complain("unknown key " + name + "." + Quoted(key) + " ignored");
        }
    }
}

bool DesktopSdkSettings::Switch(const std::string& name) const {
    const auto it = switches.find(name);
    return it != switches.end() && it->second;
}

// Also finds keys that the file added beyond the defaults.
bool DesktopSdkSettings::State(const std::string& key) const {
    const auto it = showState.find(key);
    return it != showState.end() && it->second;
}
