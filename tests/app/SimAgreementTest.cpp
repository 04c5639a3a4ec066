// The games on the rules alone are the games the screens play: for the same seed and strength, from a new
// profile, the same actions leave the same boards, scores, combos, trees and props after every move, and the
// same records at the end of every game, their seconds of board sequences and play time included.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/SimPlayer.h"
#include "game/GameScene.h"
#include "nlohmann/json.hpp"
#include "platform/DesktopJavaBridge.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

// A run's trace lines, report records and printed lines.
struct Played {
    std::vector<std::string> trace;
    std::vector<nlohmann::json> records;
    std::string lines;
};

std::string ReadAll(std::FILE* file) {
    std::string text;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
    std::fclose(file);
    return text;
}

std::vector<nlohmann::json> Records(const std::filesystem::path& report) {
    std::vector<nlohmann::json> records;
    std::ifstream in(report);
    for (std::string line; std::getline(in, line);) {
        records.push_back(nlohmann::json::parse(line));
    }
    return records;
}

// The first trace line where two runs part, with both versions; empty when they agree throughout.
std::string FirstParting(const Played& screens, const Played& sim) {
    for (std::size_t i = 0; i < std::max(screens.trace.size(), sim.trace.size()); ++i) {
        const std::string a = i < screens.trace.size() ? screens.trace[i] : "(no more moves)";
        const std::string b = i < sim.trace.size() ? sim.trace[i] : "(no more moves)";
        if (a != b) return "they part at action " + std::to_string(i + 1) + "\n  screens: " + a + "\n  sim:     " + b;
    }
    return {};
}

class SimAgreementTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
    }

    AutoplayOptions Options(int games, BotStrength strength, std::uint64_t seed, double videoSeconds, Played& played,
                            std::FILE* out, const std::filesystem::path& report) {
        std::filesystem::remove(report);
        AutoplayOptions options{games, seed, strength, report, out};
        options.videoSeconds = videoSeconds;
        options.trace = [&played](const std::string& line) { played.trace.push_back(line); };
        return options;
    }

    // Whole games through the real screens on an empty profile, as `--autoplay` plays them, with rewarded
    // videos of the given seconds.
    Played Screens(int games, BotStrength strength, std::uint64_t seed, double videoSeconds) {
        loop.reset();
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove(storeFile());
        EXPECT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        std::ofstream(folder / "sdk-settings.json")
            << nlohmann::json{{"rewardVideo", {{"seconds", videoSeconds}}}, {"interstitialVideo", {{"seconds", 0}}}}.dump();
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(folder));
        loop = std::make_unique<engine::Engine>(*backend);
        backend->SetJumping(true);
        GameScene::Build({});
        Played played;
        std::FILE* out = std::tmpfile();
        RunAutoplay(*loop, *backend, Options(games, strength, seed, videoSeconds, played, out, folder / "screens.jsonl"));
        played.lines = ReadAll(out);
        played.records = Records(folder / "screens.jsonl");
        loop->Shutdown();
        return played;
    }

    // The same games on the rules alone, as `--autoplay --sim` plays them.
    Played Sim(int games, BotStrength strength, std::uint64_t seed, double videoSeconds) {
        Played played;
        std::FILE* out = std::tmpfile();
        RunSimAutoplay(SimSetup::Load(), Options(games, strength, seed, videoSeconds, played, out, folder / "sim.jsonl"));
        played.lines = ReadAll(out);
        played.records = Records(folder / "sim.jsonl");
        return played;
    }
};

TEST_F(SimAgreementTest, TheRulesAlonePlayTheGamesOfTheScreensMoveByMove) {
    struct Case {
        BotStrength strength;
        std::uint64_t seed;
        int games;
        double videoSeconds = 0;
    };
    // Each run starts with the tutorial and goes on through game overs and revives, one of them into the
    // tables' band of six games and more; between them they make and set off line and circle bombs in chains,
    // and use and earn both props. The experts take the double-score box, free and with its video, whenever
    // it is offered: it comes at a score shown after a drop's landing (seed 42) and after a circle bomb's
    // fuse (seed 8), and a double score ends within a break-link sweep (seed 7). In seed 31 the box's wait
    // ends between a chained merge's score and the counter showing it, after the clock jumped over a wait.
    // With videos of five seconds (and of a fraction of a step) the props' and the box's videos take time.
    // The rest meet a box's wait that ends with the double score it was drawn at (seed 84), the first move
    // after the tutorial while the prop buttons are still hidden (seed 216), a tapped bomb (seed 15, game 3)
    // and a prop (seed 5, game 6) in the frame a double score ends, and a prop as a new game's first action
    // while the HUD's game-start clip still moves its button (seed 75, game 5).
    for (const Case c : {Case{BotStrength::Novice, 7, 3}, Case{BotStrength::Novice, 21, 7}, Case{BotStrength::Casual, 7, 3},
                         Case{BotStrength::Casual, 33, 3}, Case{BotStrength::Expert, 7, 2}, Case{BotStrength::Expert, 19, 2},
                         Case{BotStrength::Expert, 42, 2}, Case{BotStrength::Expert, 8, 3},
                         Case{BotStrength::Expert, 31, 1}, Case{BotStrength::Expert, 19, 2, 5},
                         Case{BotStrength::Expert, 8, 1, 0.3}, Case{BotStrength::Casual, 7, 2, 5},
                         Case{BotStrength::Expert, 84, 1}, Case{BotStrength::Expert, 216, 1}, Case{BotStrength::Expert, 15, 3},
                         Case{BotStrength::Expert, 5, 6}, Case{BotStrength::Expert, 75, 5}}) {
        SCOPED_TRACE(std::string(BotSearch::StrengthName(c.strength)) + " seed " + std::to_string(c.seed) + ", videos of " +
                     std::to_string(c.videoSeconds) + " s");
        const Played screens = Screens(c.games, c.strength, c.seed, c.videoSeconds);
        const Played sim = Sim(c.games, c.strength, c.seed, c.videoSeconds);
        ASSERT_EQ(screens.records.size(), static_cast<std::size_t>(c.games)) << screens.lines;
        ASSERT_GT(screens.trace.size(), 100u);
        EXPECT_EQ(FirstParting(screens, sim), "");
        EXPECT_EQ(sim.records, screens.records);
        EXPECT_EQ(screens.lines.find("error:"), std::string::npos) << screens.lines;
        EXPECT_EQ(sim.lines.find("error:"), std::string::npos) << sim.lines;
    }
}

}  // namespace
