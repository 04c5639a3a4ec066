// sdk-settings.json comes from outside the game: whatever it holds, the game starts, logs what it could not
// use, and keeps the defaults for it.
#include <fstream>

#include "platform/DesktopSdkSettings.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/LogLines.h"

namespace {

// The same path that UseDesktop writes to and that the bridge over this folder reads.
std::filesystem::path File(const std::filesystem::path& folder) { return folder / "sdk-settings.json"; }

}  // namespace

TEST_F(DesktopTest, AnUnusableSettingsFileIsLoggedAndLeavesTheDefaults) {
    // Each case is a name and a function that puts something unusable at the given path, which
    // need not be a file.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>> cases = {
        {"a folder", [](const auto& file) { std::filesystem::create_directories(file / "inside"); }},
        {"nested a million deep", [](const auto& file) { std::ofstream(file) << std::string(1'000'000, '[') << std::string(1'000'000, ']'); }},
        {"nested deep inside a key", [](const auto& file) {
             // The switch in front of the deep part is readable and says false. The check below
             // expects true, so nothing may be taken from a file that fails further on.
             std::ofstream(file) << R"({"includeAD": false, "config": )" << std::string(5000, '{') << std::string(5000, '}') << "}";
         }},
        {"not JSON", [](const auto& file) { std::ofstream(file) << "includeAD = false"; }},
        {"cut short", [](const auto& file) { std::ofstream(file) << R"({"includeAD": false, "showState": {"sha)"; }},
        {"an array", [](const auto& file) { std::ofstream(file) << "[false]"; }},
        {"larger than a megabyte", [](const auto& file) {
             // The JSON here is well formed, so its size is the only ground for refusing it.
             std::ofstream(file) << R"({"includeAD": false, "pad": ")" << std::string(2'000'000, 'x') << "\"}";
         }},
        {"binary", [](const auto& file) { std::ofstream(file, std::ios::binary) << std::string("\x00\xff\xfe{", 4); }},
    };
    for (const auto& [name, write] : cases) {
        SCOPED_TRACE(name);
        // remove_all also clears the folder with content that the first case leaves, and does
        // nothing when the path is absent.
        std::filesystem::remove_all(File(folder));
        write(File(folder));
        LogLines complaints;
        const DesktopSdkSettings settings = DesktopSdkSettings::Load(File(folder));
        EXPECT_TRUE(settings.Switch("includeAD"));
        // One line for the whole file, however much is wrong with it.
        EXPECT_EQ(complaints.lines.size(), 1u);
        EXPECT_TRUE(complaints.Contains("sdk-settings.json"));
        // The bridge made over it starts as well.
        EXPECT_TRUE(UseDesktop()->settings().Switch("isReadyRewardVideo"));
    }
    std::filesystem::remove_all(File(folder));
    LogLines complaints;
    EXPECT_TRUE(DesktopSdkSettings::Load(File(folder)).Switch("includeAD"));
    EXPECT_TRUE(complaints.lines.empty()) << "no file is no fault";
}

TEST_F(DesktopTest, ValuesOfTheWrongKindAreLoggedOneByOneAndTheRestApplies) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before Load reads it.
    std::ofstream(File(folder)) << R"({
        "includeAD": "no", "showMarket": false, "getAge": 17.5, "getChannelName": 3,
        "showState": {"share": false, "qqgroup": 0}, "rewardVideo": {"seconds": -1, "outcome": "explode"},
        "interstitialVideo": {"seconds": 9}, "config": [], "colour": "blue"})";
    LogLines complaints;
    const DesktopSdkSettings settings = DesktopSdkSettings::Load(File(folder));
    EXPECT_TRUE(settings.Switch("includeAD"));
    EXPECT_FALSE(settings.Switch("showMarket"));
    EXPECT_EQ(settings.numbers.at("getAge"), 18);
    EXPECT_EQ(settings.texts.at("getChannelName"), "desktop");
    EXPECT_FALSE(settings.State("share"));
    // A number does not count as a switch: 0 is refused and the default stays, while share beside
    // it is applied.
    EXPECT_TRUE(settings.State("qqgroup"));
    // A negative length is refused, yet the 9 s given for the other video are kept.
    EXPECT_EQ(settings.videoSeconds, 5);
    EXPECT_EQ(settings.videoOutcome, VideoOutcome::Complete);
    EXPECT_EQ(settings.interstitialVideoSeconds, 9);
    EXPECT_TRUE(settings.config.is_object());
    // One line for each entry refused: includeAD, getAge, getChannelName, qqgroup, seconds,
    // outcome, config and the unknown colour. The three usable entries add none.
    EXPECT_EQ(complaints.lines.size(), 8u);
    EXPECT_TRUE(complaints.Contains("\"colour\""));
}
