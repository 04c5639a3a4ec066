// The bot in whole games, as the application runs it: the real scene, the desktop's SDK stand-in with its
// video and interstitial overlays, a fresh profile that starts with the tutorial.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "core/PlayerData.h"
#include "engine/Resources.h"
#include "game/GameScene.h"
#include "nlohmann/json.hpp"
#include "platform/DesktopJavaBridge.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) lines.push_back(text.substr(start, end - start));
    return lines;
}

class AutoPlayerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        report = folder / "report.jsonl";
        UseDesktopSdk();
    }

    // The desktop's stand-in, with videos and interstitials that end at once as in the bot's own folder.
    void UseDesktopSdk() {
        std::ofstream(folder / "sdk-settings.json") << R"({"rewardVideo": {"seconds": 0}, "interstitialVideo": {"seconds": 0}})";
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(folder));
    }

    // Builds the scene on the current store and lets the bot play; returns what it printed.
    std::string Play(int games, BotStrength strength, std::uint64_t seed = 1) {
        GameScene::Build({});
        std::FILE* out = std::tmpfile();
        status = RunAutoplay(*loop, *backend, {games, seed, strength, report, out});
        std::string text;
        std::rewind(out);
        for (int c; (c = std::fgetc(out)) != EOF;) text += static_cast<char>(c);
        std::fclose(out);
        return text;
    }

    // Ends the engine as the application does and starts a new one on an empty profile.
    void FreshStart() {
        loop->Shutdown();
        loop.reset();
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove(storeFile());
        ASSERT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        UseDesktopSdk();
        loop = std::make_unique<engine::Engine>(*backend);
    }

    std::vector<nlohmann::json> ReportLines() const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(*report);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    int status = -1;
    std::optional<std::filesystem::path> report;
};

TEST_F(AutoPlayerTest, AFreshProfileIsLedThroughTheTutorialIntoAWholeGame) {
    const std::string out = Play(1, BotStrength::Novice);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    EXPECT_FALSE(PlayerData::Instance()->mIsNewTutorials()) << "the tutorial is done";
    const std::vector<nlohmann::json> games = ReportLines();
    ASSERT_EQ(games.size(), 1u) << out;
    const nlohmann::json& game = games[0];
    EXPECT_TRUE(game["tutorial"]);
    EXPECT_TRUE(game["finished"]) << "played to its game-over screen";
    EXPECT_TRUE(game["revived"]) << "Continue was pressed once";
    EXPECT_EQ(game["ultimate_made"], 1) << "the revive's bomb";
    EXPECT_EQ(game["play_count"], 1);
    EXPECT_GT(game["moves"], 10);
    EXPECT_EQ(game["strength"], "novice");
    EXPECT_EQ(game["props_used"], 0) << "a novice leaves the props alone";
    EXPECT_NEAR(game["play_minutes"].get<double>(), (game["sequence_seconds"].get<double>() + 2.0 * game["moves"].get<int>()) / 60, 0.1);
}

// Each strength, two games: through the HUD's props (but the novice), both game-over screens and the ads
// between the games, with the play count rising from game to game.
TEST_F(AutoPlayerTest, EveryStrengthPlaysGamesThroughTheScreens) {
    for (BotStrength strength : {BotStrength::Novice, BotStrength::Casual, BotStrength::Expert}) {
        SCOPED_TRACE(BotSearch::StrengthName(strength));
        FreshStart();
        std::filesystem::remove(*report);
        const std::string out = Play(2, strength);
        EXPECT_EQ(status, 0) << out;
        EXPECT_EQ(out.find("error:"), std::string::npos) << out;
        const std::vector<nlohmann::json> games = ReportLines();
        ASSERT_EQ(games.size(), 2u) << out;
        EXPECT_EQ(games[1]["play_count"], 2);
        EXPECT_FALSE(games[1]["tutorial"]);
        int props = 0;
        for (const nlohmann::json& game : games) {
            EXPECT_TRUE(game["finished"]);
            EXPECT_TRUE(game["revived"]);
            EXPECT_GT(game["merges"], 0);
            EXPECT_GT(game["trees"], 0);
            props += game["props_used"].get<int>();
        }
        if (strength == BotStrength::Novice) EXPECT_EQ(props, 0);
        else EXPECT_GT(props, 0) << "props used through their buttons";
    }
}

TEST_F(AutoPlayerTest, TheSameSeedPlaysTheSameGamesAndAnotherSeedOthers) {
    report.reset();
    const std::string first = Play(3, BotStrength::Casual, 5);
    FreshStart();
    const std::string again = Play(3, BotStrength::Casual, 5);
    FreshStart();
    const std::string other = Play(3, BotStrength::Casual, 6);
    EXPECT_EQ(first, again);
    EXPECT_NE(Lines(first).at(0), Lines(other).at(0));
}

TEST_F(AutoPlayerTest, ABoardSceneThatDidNotLoadIsSaidAndEndsTheRunWithAFailure) {
    // The shipped resources, but for a board scene cut short.
    const std::filesystem::path resources = folder / "resources";
    std::filesystem::create_directories(resources / "Scene");
    for (const auto& entry : std::filesystem::directory_iterator(ORVANE_RESOURCES_DIR))
        if (entry.path().filename() != "Scene") std::filesystem::create_directory_symlink(entry.path(), resources / entry.path().filename());
    std::filesystem::copy_file(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Scene/Planet.json", resources / "Scene/Planet.json");
    std::ofstream(resources / "Scene/Board.json") << R"({"name": "Board", "nodes": )";
    engine::ResourceFiles::SetRoot(resources);
    const std::string out = Play(1, BotStrength::Novice);
    EXPECT_EQ(status, 1) << out;
    EXPECT_NE(out.find("error: no board to play on: the board scene did not load"), std::string::npos) << out;
}

}  // namespace
