// The bot a person watches: the game runs for the pace before each of its answers, and closing the window
// ends the run after the action in progress, with the game reported as stopped and no fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/AutoPlayer.h"
#include "game/GameScene.h"
#include "engine/Application.h"
#include "engine/Time.h"
#include "platform/DesktopJavaBridge.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

class WatchedBotTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        std::ofstream(folder / "sdk-settings.json") << R"({"rewardVideo": {"seconds": 0}, "interstitialVideo": {"seconds": 0}})";
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(folder));
    }
    void TearDown() override {
        engine::Application::ResetQuit();
        CoreTest::TearDown();
    }
};

TEST_F(WatchedBotTest, ThePaceRunsBeforeEachAnswerAndClosingTheWindowStopsTheRun) {
    GameScene::Build({});
    std::vector<double> done;
    AutoplayOptions options{3, 5, BotStrength::Novice, std::nullopt, std::tmpfile()};
    // Longer than any sequence of a move, so only the pace can account for the gaps.
    options.pace = 5;
    options.trace = [&](const std::string&) {
        done.push_back(engine::Time::unscaledTime());
        // The window's close button, as the back end reports it, after the fourth action.
        if (done.size() == 4) backend->Push(engine::InputEvent{engine::InputEvent::Type::Quit});
    };
    const int status = RunAutoplay(*loop, *backend, options);
    std::string out;
    std::rewind(options.out);
    for (int c; (c = std::fgetc(options.out)) != EOF;) out += static_cast<char>(c);
    std::fclose(options.out);

    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("error:"), std::string::npos) << out;
    ASSERT_EQ(done.size(), 4u) << "no action after the window closed\n" << out;
    EXPECT_NE(out.find("moves 4 "), std::string::npos) << out;
    EXPECT_NE(out.find("(stopped before game over)"), std::string::npos) << out;
    EXPECT_NE(out.find("summary: 1 games"), std::string::npos) << out;
    for (std::size_t i = 1; i < done.size(); ++i) EXPECT_GE(done[i] - done[i - 1], options.pace) << "between actions " << i << " and " << i + 1;
}

}  // namespace
