// Whole headless games on the fast clock, played by the bot through the real input path; the same games on
// the rules alone; and the bot's one-ply search on a crowded board.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/AutoPlayer.h"
#include "app/BotSearch.h"
#include "app/SimPlayer.h"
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

// The moves of the runs whose lines went into text, from their summary lines.
long long MovesOf(const std::string& text) {
    long long moves = 0;
    for (std::size_t at = text.find("summary: "); at != std::string::npos; at = text.find("summary: ", at + 1)) {
        const std::size_t count = text.find(": moves ", at);
        if (count != std::string::npos) moves += std::atoll(text.c_str() + count + 8);
    }
    return moves;
}

// A run's lines, kept in memory for their move counts.
struct Lines {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&text, &size);
    ~Lines() {
        std::fclose(file);
        std::free(text);
    }
    long long Moves() {
        std::fflush(file);
        return MovesOf(std::string(text, size));
    }
};

void Count(benchmark::State& state, long long games, long long moves) {
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["moves/s"] = benchmark::Counter(static_cast<double>(moves), benchmark::Counter::kIsRate);
}

// Arg 0: the strength (novice, casual, expert); arg 1: 1 when the clock jumps to what is due, 0 when it steps.
void BM_WholeGames(benchmark::State& state) {
    HeadlessGame& game = HeadlessGame::Get();
    const auto strength = static_cast<BotStrength>(state.range(0));
    game.backend.SetJumping(state.range(1) != 0);
    std::uint64_t seed = 1;
    Lines lines;
    for (auto _ : state) RunAutoplay(*game.engine, game.backend, {1, seed++, strength, std::nullopt, lines.file});
    game.backend.SetJumping(false);
    state.SetItemsProcessed(state.iterations());
    Count(state, state.iterations(), lines.Moves());
    state.SetLabel(std::string(BotSearch::StrengthName(strength)) + " games, " + (state.range(1) ? "jumping" : "stepping"));
}
BENCHMARK(BM_WholeGames)
    ->ArgsProduct({{static_cast<int>(BotStrength::Novice), static_cast<int>(BotStrength::Casual), static_cast<int>(BotStrength::Expert)},
                   {0, 1}})
    ->ArgNames({"strength", "jumping"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(5.0);

// The same bot on the rules alone (--autoplay --sim): careers of six games from a new profile, the tutorial
// first, as the balance simulator plays them. Arg 0: the strength (novice, casual, expert).
void BM_SimGames(benchmark::State& state) {
    static const SimSetup setup = [] {
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::Debug::SetEchoToStderr(false, false);
        ConfigManager::Instance()->LoadConfig();
        return SimSetup::Load();
    }();
    const auto strength = static_cast<BotStrength>(state.range(0));
    constexpr int kCareer = 6;
    std::uint64_t seed = 1;
    Lines lines;
    int status = 0;
    for (auto _ : state) status |= RunSimAutoplay(setup, {kCareer, seed++, strength, std::nullopt, lines.file});
    if (status != 0) state.SkipWithError("a run on the rules alone found a fault");
    state.SetItemsProcessed(state.iterations() * kCareer);
    Count(state, state.iterations() * kCareer, lines.Moves());
    state.SetLabel(std::string(BotSearch::StrengthName(strength)) + " games on the rules alone");
}
BENCHMARK(BM_SimGames)
    ->DenseRange(static_cast<int>(BotStrength::Novice), static_cast<int>(BotStrength::Expert))
    ->ArgName("strength")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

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
