// The rules' hot spots: the hint search on full boards and one merge chain, alone and with the board view.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "app/TextBoard.h"
#include "rules/BoardRules.h"
#include "rules/HintSearch.h"
#include "tests/rules/GameHarness.h"

namespace {

// Boards on which the search finds nothing and so tries every move it knows.
const char* const kHintBoards[] = {
    // Full but two cells, alone blocks only: every alone block against both empty cells, then the bomb scan.
    "6 7 8 9 6  8 9 6 7 8  6 7 8 9 6  8 9 6 7 8  6 7 8 . .",
    // Half full of alone blocks: 12 blocks x 13 empty cells.
    "6 . 7 . 8  . 9 . 6 .  7 . 8 . 9  . 6 . 7 .  8 . 9 . 6",
    // Pairs only, with room to move them: every pair against every empty cell where it fits.
    "6r 6l 7r 7l .  8b 9b 6b 7b .  8f 9f 6f 7f .  . . . . .  . . . . .",
};

void BM_HintSearchWithoutHint(benchmark::State& state) {
    const TextBoard board(kHintBoards[state.range(0)]);
    const MapsInfo view = board.view();
    for (auto _ : state) benchmark::DoNotOptimize(HintSearch::Find(view));
}
BENCHMARK(BM_HintSearchWithoutHint)->DenseRange(0, 2);

void BM_HintSearchFullBoardWithABomb(benchmark::State& state) {
    const TextBoard board("6 7 8 9 6  8 9 6 7 8  6 7 H 9 6  8 9 6 7 8  6 7 8 9 6");
    const MapsInfo view = board.view();
    for (auto _ : state) benchmark::DoNotOptimize(HintSearch::Find(view));
}
BENCHMARK(BM_HintSearchFullBoardWithABomb);

// One chain of three merges as the rules resolve it (1s, then 2s, then 3s onto cell 12), the board
// view's effect applied by hand.
void BM_MergeChainRules(benchmark::State& state) {
    const TextBoard start(". . 2 . .  . . 2 . .  . 1 1 1 .  . . 3 . .  . . 3 . .");
    const int target = 12;
    for (auto _ : state) {
        std::array<BlockInfo, BoardRules::kCellCount> records{};
        MapsInfo board{};
        for (int i = 0; i < BoardRules::kCellCount; ++i)
            if (start.cells[i]) board[i] = &(records[i] = *start.cells[i]);
        int merges = 0;
        for (;; ++merges) {
            ComposeData data;
            data.mTargetIndex = target;
            BoardRules::CheckMatchs(board, target, data.mComposeIndexs);
            if (data.mComposeIndexs.size() < 3) break;
            const BlcokType kind = BoardRules::MergeResult(board, data, 5, 5, true);
            for (int cell : data.mComposeIndexs)
                if (cell != target) board[cell] = nullptr;
            records[target].mType = kind;
            records[target].mLevel = static_cast<std::uint8_t>(data.mBlockLv);
        }
        if (merges != 3 || records[target].mLevel != 4) state.SkipWithError("the chain changed");
        benchmark::DoNotOptimize(records[target].mLevel);
    }
}
BENCHMARK(BM_MergeChainRules);

// The same kind of chain played by the real board view, headless: a move that merges twice, the opponent's
// piece, back to the player.
void BM_MergeChainHeadless(benchmark::State& state) {
    GameHarness game("bench");
    game.Launch();
    for (auto _ : state) {
        game.SetBoard(". . . . .   . . 4 . .   . 3 3 3 .   . . 4 . .   . . . . .");
        GameBlockOperation::eventOperationMoveEnd().Invoke(12);
        if (!game.RunUntilIdle()) state.SkipWithError("the chain did not end");
    }
}
BENCHMARK(BM_MergeChainHeadless)->Unit(benchmark::kMicrosecond);

// Reading back a saved pending-check list of n entries, most of them repeats or numbers that are no cells.
void BM_LoadPendingChecks(benchmark::State& state) {
    GameHarness game("bench-pending");
    game.Launch();
    std::string text;
    for (std::int64_t i = 0; i < state.range(0); ++i) text += std::to_string(i % 40) + ":";
    engine::PlayerPrefs::SetString(GlobalConst::PLAERPREFS_KEY_WAITFORCHECK, text);
    GameLogic* logic = GameHarness::Logic();
    for (auto _ : state) {
        logic->_waitForCheck.clear();
        logic->LoadData();
        if (logic->_waitForCheck.size() != 25) state.SkipWithError("the cells did not come back once each");
    }
    logic->_waitForCheck.clear();
}
BENCHMARK(BM_LoadPendingChecks)->Arg(100000)->Arg(5000000)->Unit(benchmark::kMillisecond);

}  // namespace
