// Whole headless games on the fast clock, played by the bot through the real input path, and the bot's
// one-ply search on a crowded board.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/AutoPlayer.h"
#include "app/BotSearch.h"
#include "config/ConfigManager.h"
#include "core/GameScene.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessBackend.h"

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

void BM_WholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Get();
    std::uint64_t seed = 1;
    for (auto _ : state) RunAutoplay(*game.engine, game.backend, {1, seed++, BotStrength::Expert, std::nullopt, game.sink});
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("games (each stopped at the bot's move cap at the latest)");
}
BENCHMARK(BM_WholeGames)->Unit(benchmark::kMillisecond)->MinTime(5.0);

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
