#include <gtest/gtest.h>

#include "app/BotSearch.h"
#include "core/GameRandom.h"
#include "rules/BoardRules.h"
#include "rules/HintSearch.h"

namespace {

MapsInfo View(const BotSearch::Board& board) {
    MapsInfo view{};
    for (int i = 0; i < 25; ++i) view[i] = board[i] ? &*board[i] : nullptr;
    return view;
}

BotSearch::Board RandomBoard() {
    BotSearch::Board board;
    const int filled = GameRandom::Range(5, 24);
    for (int k = 0; k < filled; ++k) {
        BlockInfo block;
        block.mLevel = static_cast<std::uint8_t>(GameRandom::Range(1, 5));
        board[GameRandom::Range(0, 25)] = block;
    }
    for (int i = 0; i < 24; ++i)
        if (i % 5 != 4 && board[i] && board[i + 1] && board[i]->mDir == 0 && board[i + 1]->mDir == 0 && GameRandom::Range(0, 4) == 0) {
            board[i]->SetDir(8);
            board[i + 1]->SetDir(4);
        }
    return board;
}

TEST(BotSearchTest, MergesWheneverTheHintSearchFindsAMerge) {
    GameRandom::Seed(3);
    const BotSearch search(5, 5);
    int hinted = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        const BotSearch::Board board = RandomBoard();
        const std::vector<int> hint = HintSearch::Find(View(board));
        if (hint.empty() || board[hint[0]]->mType != BlcokType::Common) continue;
        ++hinted;
        const BotSearch::Action action = search.Choose(board, 0, {0, 0});
        ASSERT_EQ(action.kind, BotSearch::Action::Kind::Move) << "trial " << trial;
        EXPECT_TRUE(BoardRules::IsCanPutOn(View(board), &*board[action.cell], action.cell, action.target)) << "trial " << trial;
        BotSearch::Board after = board;
        EXPECT_GT(search.SimulateMove(after, action.cell, action.target, 0), 0) << "trial " << trial;
    }
    EXPECT_GT(hinted, 1000);
}

TEST(BotSearchTest, PrefersTheChainThatScoresMore) {
    // A 1 can join the 1s on 0-1, or a 3 can join the 3s on 20-21 and then the 4s on 17-16: the second scores more.
    BotSearch::Board board;
    auto put = [&board](int index, int level) {
        BlockInfo block;
        block.mLevel = static_cast<std::uint8_t>(level);
        board[index] = block;
    };
    put(0, 1), put(1, 1), put(13, 1);
    put(20, 3), put(21, 3), put(9, 3), put(17, 4), put(16, 4);
    const BotSearch search(5, 5);
    const BotSearch::Action action = search.Choose(board, 0, {0, 0});
    ASSERT_EQ(action.kind, BotSearch::Action::Kind::Move);
    EXPECT_EQ(action.cell, 9);
    BotSearch::Board after = board;
    EXPECT_EQ(search.SimulateMove(after, action.cell, action.target, 0), 90 + 160);
}

}  // namespace
