// Two whole games in one process, each on its own engine and store: every engine's world is a game of its own,
// so moves, counters, events, managers and random draws of one never reach the other.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "app/BotSearch.h"
#include "core/GameRandom.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/GameScene.h"
#include "platform/DesktopJavaBridge.h"
#include "tests/support/GameComponents.h"

namespace {

// One game past the tutorial on a store of its own, played by the first legal move of its board.
class Game {
public:
    Game(const std::filesystem::path& folder, std::uint64_t seed) : mEngine(mBackend), mDriver(mEngine, mBackend) {
        mEngine.world().store = std::make_shared<engine::KeyValueStore>();
        std::filesystem::create_directories(folder);
        EXPECT_TRUE(engine::PlayerPrefs::Store().Open(folder / "prefs.sqlite"));
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
        GameRandom::Seed(seed);
        GameScene::Build({});
        EXPECT_TRUE(mDriver.Settle());
    }

    // Lifts the block of the first legal move and lets it go; the piece is on its flight on return. False when
    // the board has no move left.
    bool StartMove() {
        mEngine.TakeCharge();
        BotSearch::Board board;
        const MapsInfo cells = BoardDriver::Read();
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (cells[i]) board[i] = *cells[i];
        const std::vector<std::pair<int, int>> moves = BotSearch::LegalMoves(board);
        if (moves.empty() || GameLogic::Instance()->mGameState() == GamePlayState::GameOver) return false;
        mDriver.Drag(moves.front().first, moves.front().second);
        return true;
    }
    void Settle() { EXPECT_TRUE(mDriver.Settle()); }
    bool Settled() {
        mEngine.TakeCharge();
        return BoardDriver::Settled();
    }
    // The board and the score.
    std::string State() {
        mEngine.TakeCharge();
        return BoardDriver::Text() + "score " + std::to_string(PlayerData::Instance()->mScore());
    }

private:
    engine::HeadlessBackend mBackend{0.05};
    engine::Engine mEngine;
    BoardDriver mDriver;
};

class SideBySideTest : public ::testing::Test {
protected:
    static constexpr int kMoves = 12;

    void SetUp() override {
        RegisterGameComponents();
        engine::Debug::SetEchoToStderr(false, false);
        mFolder = std::filesystem::temp_directory_path() / ("orvane-side-by-side-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::Application::SetPersistentDataPath(mFolder);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mFolder));
    }
    void TearDown() override {
        engine::Application::SetJavaBridge(nullptr);
        std::filesystem::remove_all(mFolder);
    }

    // The state of a game alone after each of its moves.
    std::vector<std::string> Alone(const std::string& name, std::uint64_t seed) {
        Game game(mFolder / ("alone-" + name), seed);
        std::vector<std::string> states{game.State()};
        for (int move = 0; move < kMoves && game.StartMove(); ++move) {
            game.Settle();
            states.push_back(game.State());
        }
        return states;
    }

    std::filesystem::path mFolder;
};

TEST_F(SideBySideTest, TwoGamesPlayedMoveByMoveInTurnPlayAsEachDoesAlone) {
    const std::vector<std::string> aloneA = Alone("a", 7);
    const std::vector<std::string> aloneB = Alone("b", 8);
    ASSERT_NE(aloneA.front(), aloneB.front()) << "two seeds, two opening boards";

    Game a(mFolder / "a", 7);
    Game b(mFolder / "b", 8);
    std::vector<std::string> statesA{a.State()}, statesB{b.State()};
    for (int move = 0; move < kMoves; ++move) {
        const bool movedA = a.StartMove();
        // A's piece in flight holds A's input, never B's.
        if (movedA) {
            EXPECT_FALSE(a.Settled()) << "move " << move;
            EXPECT_TRUE(b.Settled()) << "move " << move;
        }
        const bool movedB = b.StartMove();
        if (movedA) {
            a.Settle();
            statesA.push_back(a.State());
        }
        if (movedB) {
            b.Settle();
            statesB.push_back(b.State());
        }
        if (!movedA && !movedB) break;
    }
    EXPECT_EQ(statesA, aloneA);
    EXPECT_EQ(statesB, aloneB);
}

}  // namespace
