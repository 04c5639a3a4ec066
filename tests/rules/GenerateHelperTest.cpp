// The generator on the shipped tables: opening boards and opponent pieces.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "app/TextBoard.h"
#include "config/ConfigManager.h"
#include "core/GameRandom.h"
#include "core/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "rules/GenerateHelper.h"
#include "tests/config/LogCapture.h"

namespace {

// Runs GenerateHelper on the loaded configuration tables and checks rules that must hold whatever
// is dealt, instead of comparing with fixed boards. The configuration is loaded once for the
// suite, while the scene and the play count are set afresh before each test. Tests that deal seed
// GameRandom right before the call, so a failing seed can be replayed. Where links or matches
// matter, BoardOf turns the dealt blocks into the view that TextBoard and GenerateHelper read.
class Generation : public testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        ConfigManager::Instance()->LoadConfig();
    }
    void SetUp() override {
        engine::Scene::Current().Clear();
        engine::GameObject::Create("Main");
        PlayerData::Instance()->SetGamePlayCount(1);
    }
    void TearDown() override { engine::Scene::Current().Clear(); }

    static std::vector<int> AllCells() {
        std::vector<int> cells(BoardRules::kCellCount);
        std::iota(cells.begin(), cells.end(), 0);
        return cells;
    }
};

// The view holds pointers into the given vector, so that vector must outlive it and must not be
// resized meanwhile. Cells without a block stay null.
MapsInfo BoardOf(const std::vector<GenerateData>& blocks) {
    MapsInfo board{};
    for (const GenerateData& block : blocks) board[block.index] = &block.mBlcokInfo;
    return board;
}

TEST_F(Generation, OpeningBoardHasAPairAThirdOfItsLevelAndNoGroupOfThree) {
    for (int playCount : {1, 3, 10}) {
        PlayerData::Instance()->SetGamePlayCount(playCount);
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            GameRandom::Seed(seed);
            // The count is drawn after seeding, so one seed fixes both the number of blocks and
            // the deal.
            const int count = GameRandom::Range(4, 8);
            const std::vector<GenerateData> board = GenerateHelper::GeInitGenerateDataNew(count, AllCells());
            ASSERT_EQ(static_cast<int>(board.size()), count) << "seed " << seed;
            const MapsInfo view = BoardOf(board);
            // Duplicates are looked for in a sorted copy, because the order of the deal itself
            // carries meaning: blocks 0 and 1 are the pair, block 2 is its match.
            std::vector<int> cells;
            for (const GenerateData& block : board) cells.push_back(block.index);
            std::sort(cells.begin(), cells.end());
            ASSERT_TRUE(std::adjacent_find(cells.begin(), cells.end()) == cells.end()) << "two blocks on one cell";

            const BlockInfo& first = board[0].mBlcokInfo;
            const BlockInfo& second = board[1].mBlcokInfo;
            // An index is row * 5 + column, so an anchor on cell 7 has its partner on 12 below or
            // 8 to the right.
            const int step = board[1].index - board[0].index;
            ASSERT_TRUE((step == 5 && first.mDir == 2 && second.mDir == 1) || (step == 1 && first.mDir == 8 && second.mDir == 4))
                << "a vertical pair links Back/Front, a horizontal pair Right/Left; seed " << seed;
            // Catches a pair that wraps: cells 9 and 10 also differ by 1, but 9 / 5 is 1 and 10 /
            // 5 is 2. For an upright pair such as 7 and 12 both sides are false, which passes.
            EXPECT_EQ(board[0].index / 5 == board[1].index / 5, step == 1) << "a horizontal pair stays in its row";
            EXPECT_EQ(first.mLevel, second.mLevel);
            EXPECT_EQ(board[2].mBlcokInfo.mLevel, first.mLevel) << "the third block makes the first merge";
            EXPECT_EQ(TextBoard::LinkFault(view), "");
            for (std::size_t i = 2; i < board.size(); ++i) EXPECT_EQ(board[i].mBlcokInfo.mDir, 0);
            // The pair and the third block already make three of one level, so each block is tried
            // as the starting cell of a match.
            for (const GenerateData& block : board) {
                EXPECT_EQ(block.mBlcokInfo.mType, BlcokType::Common);
                EXPECT_FALSE(GenerateHelper::isMatch(block.index, view)) << "seed " << seed << "\n" << TextBoard::ToText(view);
            }
        }
    }
}

TEST_F(Generation, SameSeedSameOpeningBoard) {
    auto deal = [] {
        // Seeding inside the lambda restarts the sequence for both calls; seeded once outside, the
        // second deal would carry on from where the first stopped.
        GameRandom::Seed(42);
        std::vector<std::pair<int, int>> dealt;
        for (const GenerateData& block : GenerateHelper::GeInitGenerateDataNew(7, AllCells()))
            dealt.emplace_back(block.index, block.mBlcokInfo.mLevel);
        return dealt;
    };
    EXPECT_EQ(deal(), deal());
}

TEST_F(Generation, PieceFitsTheEmptyCells) {
    struct PieceCase {
        std::vector<int> empty;
        bool singleOnly;
        bool verticalOnly;
        const char* why;
    };
    // In the first case the nearest empty cells are 2 apart in a row and 10 apart in a column, so
    // no pair fits. In the second, 3-8 and 16-21 are the only neighbours.
    const PieceCase cases[] = {
        {{0, 2, 4, 10, 12, 14, 20, 22, 24}, true, false, "isolated empty cells: always one block"},
        {{3, 8, 16, 21}, false, true, "empty cells only in vertical pairs: never a horizontal pair"},
        {{12}, true, false, "one empty cell"},
        {{4, 5}, true, false, "4 and 5 are not neighbours: no wrapping"},
    };
    for (const PieceCase& c : cases) {
        for (int playCount : {1, 3, 10}) {
            PlayerData::Instance()->SetGamePlayCount(playCount);
            for (int score : {0, 2500, 50000}) {
                for (std::uint64_t seed = 1; seed <= 60; ++seed) {
                    GameRandom::Seed(seed);
                    const std::vector<GenerateData> piece = GenerateHelper::GetGenerateDataByScore(score, c.empty);
                    // Has to stop the test, since piece[0] is read below.
                    ASSERT_FALSE(piece.empty()) << c.why;
                    for (const GenerateData& block : piece)
                        EXPECT_TRUE(std::find(c.empty.begin(), c.empty.end(), block.index) != c.empty.end()) << c.why;
                    if (c.singleOnly) {
                        EXPECT_EQ(piece.size(), 1u) << c.why;
                    }
                    // A pair is allowed here but not demanded; that pairs do turn up is checked by
                    // the next test.
                    if (piece.size() == 2) {
                        if (c.verticalOnly) {
                            EXPECT_EQ(piece[1].index - piece[0].index, 5) << c.why;
                        }
                        EXPECT_EQ(TextBoard::LinkFault(BoardOf(piece)), "") << c.why;
                    } else {
                        EXPECT_EQ(piece[0].mBlcokInfo.mDir, 0);
                    }
                }
            }
        }
    }
}

TEST_F(Generation, PairsAppearWhereTheyFitAndAnchorComesFirst) {
    // A two by two hole, where both shapes fit: 6-7 and 11-12 lie flat, 6-11 and 7-12 stand
    // upright.
    std::vector<int> empty = {6, 7, 11, 12};
    int vertical = 0, horizontal = 0, single = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        GameRandom::Seed(seed);
        const std::vector<GenerateData> piece = GenerateHelper::GetGenerateDataByScore(5000, empty);
        if (piece.size() == 1) ++single;
        else if (piece[1].index - piece[0].index == 5) ++vertical;
        else if (piece[1].index - piece[0].index == 1) ++horizontal;
        else ADD_FAILURE() << "the second block stands right of or below the anchor";
    }
    // Only the presence of each shape is required, so the test does not depend on their odds.
    EXPECT_GT(single, 0);
    EXPECT_GT(vertical, 0);
    EXPECT_GT(horizontal, 0);
}

TEST_F(Generation, FullBoardGivesNoPieceAndSaysSo) {
    // Must exist before the call to catch its error line. Comparing the whole list also rules out
    // a second error.
    LogCapture log;
    EXPECT_TRUE(GenerateHelper::GetGenerateDataByScore(0, std::vector<int>{}).empty());
    EXPECT_EQ(log.errors, std::vector<std::string>{"已经没有空位了"});
}

TEST_F(Generation, ScratchFloodFillComparesLevelsOfAnyKind) {
    const TextBoard board(
        "C  5  5  .  . "
        "H  .  .  .  . "
        "V  .  .  .  . "
        "U  .  .  .  . "
        ".  .  .  .  . ");
    std::vector<int> group;
    GenerateHelper::CheckMatchs(1, group, board.view());
    // The order is compared too: the starting cell 1 comes first, then 0 and 2.
    EXPECT_EQ(group, (std::vector<int>{1, 0, 2})) << "a circle bomb counts as level 5 on a scratch board";
    // Cells 5, 10 and 15 form a column of three equal levels, which is enough for a match.
    EXPECT_TRUE(GenerateHelper::isMatch(5, board.view())) << "line and ultimate bombs are level 0";
}

}  // namespace
