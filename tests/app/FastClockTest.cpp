// The bot's fast clock jumps over the frames in which nothing is due: the same games by seed as plain
// stepping, line for line, in fewer frames (a jump lands a step before what is due, so that the frame in
// which it happens is one step long).
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "app/AutoPlayer.h"
#include "game/GameScene.h"
#include "platform/DesktopJavaBridge.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

class FastClockTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
    }

    struct Played {
        std::string lines;
        std::uint64_t frames = 0;
    };

    // Plays whole games on an empty profile, with the clock jumping or stepping.
    Played Play(bool jumping, int games, BotStrength strength, std::uint64_t seed) {
        loop.reset();
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove(storeFile());
        EXPECT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        std::ofstream(folder / "sdk-settings.json") << R"({"rewardVideo": {"seconds": 0}, "interstitialVideo": {"seconds": 0}})";
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(folder));
        loop = std::make_unique<engine::Engine>(*backend);
        backend->SetJumping(jumping);
        GameScene::Build({});
        std::FILE* out = std::tmpfile();
        RunAutoplay(*loop, *backend, {games, seed, strength, std::nullopt, out});
        Played played;
        played.frames = engine::Time::frameCount();
        std::rewind(out);
        for (int c; (c = std::fgetc(out)) != EOF;) played.lines += static_cast<char>(c);
        std::fclose(out);
        loop->Shutdown();
        return played;
    }
};

TEST_F(FastClockTest, JumpingToWhatIsDuePlaysTheSameGamesAsSteppingInFewerFrames) {
    struct Case {
        BotStrength strength;
        std::uint64_t seed;
    };
    for (const Case c : {Case{BotStrength::Novice, 3}, Case{BotStrength::Novice, 11}, Case{BotStrength::Casual, 29},
                         Case{BotStrength::Expert, 3}}) {
        SCOPED_TRACE(std::string(BotSearch::StrengthName(c.strength)) + " seed " + std::to_string(c.seed));
        const Played stepped = Play(false, 2, c.strength, c.seed);
        const Played jumped = Play(true, 2, c.strength, c.seed);
        ASSERT_NE(stepped.lines.find("summary: 2 games"), std::string::npos) << stepped.lines;
        EXPECT_EQ(jumped.lines, stepped.lines);
        EXPECT_LT(jumped.frames, stepped.frames * 7 / 8) << "stepped " << stepped.frames << " frames, jumped " << jumped.frames;
    }
}

}  // namespace
