/*
 * Lets the bot choose actions on bare boards of 25 cells, random or laid out by hand, and holds
 * the choices against the board rules, the hint search and expected scores. Moves are replayed on
 * a copy of the board to see what they score. Two random sources are kept apart: GameRandom makes
 * the boards, BotSearch::Random drives the weaker strengths. A test that uses either seeds it
 * first, or its run could not be repeated.
 */
#include <gtest/gtest.h>

#include <limits>

#include "app/BotSearch.h"
#include "core/GameRandom.h"
#include "rules/BoardRules.h"
#include "rules/HintSearch.h"

namespace {

// The view points into the board's own blocks, with null for an empty cell, so it must not outlive
// the board or be used after a cell is emptied.
MapsInfo View(const BotSearch::Board& board) {
    MapsInfo view{};
    for (int i = 0; i < 25; ++i) view[i] = board[i] ? &*board[i] : nullptr;
    return view;
}

BlockInfo Common(int level, int dir = 0) {
    BlockInfo block;
    block.mLevel = static_cast<std::uint8_t>(level);
    block.SetDir(dir);
    return block;
}

BlockInfo Bomb(BlcokType type) {
    BlockInfo block;
    block.mType = type;
    // Level 5 equals the first argument given to BotSearch in these tests.
    block.mLevel = type == BlcokType::BombCir ? 5 : 0;
    return block;
}

// Props and None count as not legal here, so a caller that accepts them has to sort them out
// first.
bool Legal(const BotSearch::Board& board, const BotSearch::Action& action) {
    switch (action.kind) {
        case BotSearch::Action::Kind::Move:
            return board[action.cell] && board[action.cell]->mType == BlcokType::Common &&
                   BoardRules::IsCanPutOn(View(board), &*board[action.cell], action.cell, action.target);
        case BotSearch::Action::Kind::Tap: return board[action.cell] && board[action.cell]->mType != BlcokType::Common;
        default: return false;
    }
}

BotSearch::Board RandomBoard() {
    BotSearch::Board board;
    // Range leaves out its upper bound, so 5 to 23 blocks are drawn. Cells may repeat and a later
    // block replaces an earlier one, so there can be fewer blocks, and at least two cells stay
    // empty.
    const int filled = GameRandom::Range(5, 24);
    for (int k = 0; k < filled; ++k) {
        BlockInfo block;
        block.mLevel = static_cast<std::uint8_t>(GameRandom::Range(1, 5));
        board[GameRandom::Range(0, 25)] = block;
    }
    // Links some neighbours, the left block getting 8 and the right 4. Column 4 is skipped because
    // cells 4 and 5, say, lie in different rows; the checks for 0 keep a block out of two links.
    // The draw comes last, so it is made only for pairs that qualify, and moving it would change
    // the boards a seed gives.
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
    // Keeps the test from passing on skipped boards alone: over half of the 2000 must offer a
    // merge.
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
    // Three 3s as the first merge give 3 * 3 * 10 = 90. The 4 they make joins two 4s as the second
    // merge, where the factor is one higher: 4 * 4 * 10 = 160. The 1s would give only 30.
    EXPECT_EQ(search.SimulateMove(after, action.cell, action.target, 0), 90 + 160);
}

TEST(BotSearchTest, TheNovicePlaysOnlyLegalActionsAndTapsABombAboutHalfTheTime) {
    GameRandom::Seed(11);
    const BotSearch search(5, 5);
    BotSearch::Random random(1);
    int withBomb = 0, taps = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        BotSearch::Board board = RandomBoard();
        const bool bomb = trial % 2 == 0;
        if (bomb) board[GameRandom::Range(0, 25)] = Bomb(trial % 4 == 0 ? BlcokType::BombCir : BlcokType::BombHor);
        const BotSearch::Action action = search.Choose(BotStrength::Novice, board, 0, {3, 3}, random);
        if (action.kind == BotSearch::Action::Kind::None) continue;
        ASSERT_TRUE(Legal(board, action)) << "trial " << trial;
        // Without a legal move the tap is forced, so such boards would push the share of taps
        // above the even choice being measured.
        if (bomb && !BotSearch::LegalMoves(board).empty()) {
            ++withBomb;
            taps += action.kind == BotSearch::Action::Kind::Tap ? 1 : 0;
        } else if (!bomb) {
            EXPECT_EQ(action.kind, BotSearch::Action::Kind::Move) << "no bomb to tap, no prop for a novice";
        }
    }
    ASSERT_GT(withBomb, 500);
    EXPECT_NEAR(static_cast<double>(taps) / withBomb, 0.5, 0.06);
}

TEST(BotSearchTest, TheWeakerStrengthsReplayTheirChoicesBySeed) {
    const BotSearch search(5, 5);
    for (BotStrength strength : {BotStrength::Novice, BotStrength::Casual}) {
        SCOPED_TRACE(BotSearch::StrengthName(strength));
        auto choices = [&](std::uint64_t seed) {
            // Seeding again gives every call the same 300 boards, so only the bot's own seed can
            // make the lists differ.
            GameRandom::Seed(3);
            BotSearch::Random random(seed);
            std::vector<int> made;
            for (int trial = 0; trial < 300; ++trial) {
                const BotSearch::Action action = search.Choose(strength, RandomBoard(), 0, {0, 0}, random);
                // Packs both cells into one number: cell 3 to target 7 gives 82.
                made.push_back(action.cell * 25 + action.target);
            }
            return made;
        };
        EXPECT_EQ(choices(7), choices(7));
        EXPECT_NE(choices(7), choices(8));
    }
}

// What a casual player does, in order: the best-paying merge; with no merge a prop, the merge-number prop on
// the most common number first; then the bomb that clears most; else any move.
TEST(BotSearchTest, TheCasualPlayerMergesThenUsesPropsThenBombsThenMovesAtRandom) {
    const BotSearch search(5, 5);
    struct Case {
        const char* name;
        std::vector<std::pair<int, BlockInfo>> blocks;
        // Owned props, merge-number first and direction second.
        std::array<int, 2> props;
        BotSearch::Action::Kind kind;
        // -1 accepts any cell, for the choice left to chance.
        int cell;
        GamePropType prop = GamePropType::Count;
    };
    // Most rows also offer what ranks lower, to prove the order: the first has both props and a
    // bomb beside its merge. In the bomb row, cell 2 completes a full row while cell 20 stands
    // alone in its own.
    const std::vector<Case> cases = {
        {"the merge of 3s beats the merge of 1s",
         {{0, Common(1)}, {1, Common(1)}, {13, Common(1)}, {20, Common(3)}, {21, Common(3)}, {9, Common(3)}, {12, Bomb(BlcokType::BombCir)}},
         {1, 1}, BotSearch::Action::Kind::Move, 9},
        {"no merge: the merge-number prop on the 2s, the most common number",
         {{0, Common(1)}, {6, Common(2)}, {12, Common(2)}, {18, Common(4)}, {24, Bomb(BlcokType::BombCir)}},
         {1, 1}, BotSearch::Action::Kind::Prop, 6, GamePropType::Number},
        {"no merge, no merge-number prop: the links undone",
         {{0, Common(1, 8)}, {1, Common(2, 4)}, {12, Common(3)}, {24, Bomb(BlcokType::BombCir)}},
         {0, 1}, BotSearch::Action::Kind::Prop, 0, GamePropType::Direction},
        {"no merge, no prop: the line bomb that clears a full row",
         {{0, Common(1)}, {1, Common(2)}, {3, Common(3)}, {4, Common(4)}, {2, Bomb(BlcokType::BombHor)}, {20, Bomb(BlcokType::BombHor)}},
         {0, 0}, BotSearch::Action::Kind::Tap, 2},
        {"nothing else: a move", {{0, Common(1)}, {12, Common(2)}}, {0, 0}, BotSearch::Action::Kind::Move, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BotSearch::Board board;
        for (const auto& [cell, block] : c.blocks) board[cell] = block;
        BotSearch::Random random(4);
        const BotSearch::Action action = search.Choose(BotStrength::Casual, board, 0, c.props, random);
        EXPECT_EQ(action.kind, c.kind);
        if (c.cell >= 0) {
            EXPECT_EQ(action.cell, c.cell);
        }
        if (c.kind == BotSearch::Action::Kind::Prop) {
            EXPECT_EQ(action.prop, c.prop);
        } else {
            EXPECT_TRUE(Legal(board, action));
        }
    }
}

TEST(BotSearchTest, AChainScoresWithoutWrappingRoundWhateverTheComboCounter) {
    // The moved 1 joins two 1s on cell 2, and the 2 it makes joins two 2s: a chain of two merges.
    BotSearch::Board board;
    for (int cell : {0, 1, 7}) board[cell] = Common(1);
    for (int cell : {3, 4}) board[cell] = Common(2);
    const BotSearch search(5, 5);
    // The first row adds 30 and 80. In the others the score, and by the second merge the counter
    // too, would pass the top of int, so the result has to stop at the maximum.
    const struct {
        int combo;
        int score;
    } cases[] = {{0, 1 * (1 + 3 - 1) * 10 + 2 * (2 + 3 - 1) * 10},
                 {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()},
                 {std::numeric_limits<int>::max(), std::numeric_limits<int>::max()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.combo);
        // SimulateMove merges in place, so each row needs a fresh copy.
        BotSearch::Board after = board;
        EXPECT_EQ(search.SimulateMove(after, 7, 2, c.combo), c.score);
        EXPECT_EQ(after[2]->mLevel, 3);
    }
}

}  // namespace
