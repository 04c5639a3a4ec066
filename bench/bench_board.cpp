// Whole headless games on the fast clock, played by the bot through the real input path, and the bot's
// one-ply search on a crowded board.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "app/BotSearch.h"
#include "config/ConfigManager.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameScene.h"

namespace {

// One launched game for the whole run: scene, store and tables, as the application starts them.
struct HeadlessGame {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    std::FILE* sink = std::fopen("/dev/null", "w");

    HeadlessGame() {
        const auto folder = std::filesystem::temp_directory_path() / ("orvane-bench-board-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::PlayerPrefs::Store().Open(folder / "prefs.sqlite");
        engine::Debug::SetEchoToStderr(false, false);
        GameScene::RegisterComponents();
        engine = std::make_unique<engine::Engine>(backend);
        GameScene::Build({});
    }
    static HeadlessGame& Get() {
        static HeadlessGame game;
        return game;
    }
};

// Arg 0: the strength (novice, expert); arg 1: 1 when the clock jumps to what is due, 0 when it steps.
void BM_WholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Get();
    const auto strength = static_cast<BotStrength>(state.range(0));
    game.backend.SetJumping(state.range(1) != 0);
    std::uint64_t seed = 1;
    for (auto _ : state) RunAutoplay(*game.engine, game.backend, {1, seed++, strength, std::nullopt, game.sink});
    game.backend.SetJumping(false);
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(std::string(BotSearch::StrengthName(strength)) + " games, " + (state.range(1) ? "jumping" : "stepping"));
}
BENCHMARK(BM_WholeGames)
    ->ArgsProduct({{static_cast<int>(BotStrength::Novice), static_cast<int>(BotStrength::Expert)}, {0, 1}})
    ->ArgNames({"strength", "jumping"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

void BM_BotSearchOnACrowdedBoard(benchmark::State& state) {
    BotSearch::Board board;
    for (int i = 0; i < 25; ++i)
        if (i % 7 != 3) {
            BlockInfo block;
            block.mLevel = static_cast<std::uint8_t>(1 + (i * 3) % 4);
            board[i] = block;
        }
    board[0]->SetDir(8);
    board[1]->SetDir(4);
    const BotSearch search(5, 5);
    for (auto _ : state) benchmark::DoNotOptimize(search.Choose(board, 2, {1, 1}));
}
BENCHMARK(BM_BotSearchOnACrowdedBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
