// Matching, merge results, line-bomb orientation and blast areas.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/TextBoard.h"
#include "core/GameRandom.h"
#include "rules/BoardRules.h"

namespace {

// Pins down which blocks form a group, what a group turns into and which cells a bomb or a prop
// takes. CheckMatchs walks from a cell and fills a list; the merge tests put that list and the
// target into a ComposeData, and MergeResult returns the kind of the new block and leaves its
// level in mBlockLv. The blast and prop tests ask for cell lists directly from a parsed board.
// Lists are compared with their order, so the order of a search counts as much as its content.
std::vector<int> Group(const TextBoard& board, int from) {
    std::vector<int> group;
    BoardRules::CheckMatchs(board.view(), from, group);
    return group;
}

TEST(Matching, GroupIsConnectedEqualCommonBlocksInDepthFirstOrder) {
    const TextBoard board(
        "2  2  .  2  . "
        "2  .  .  2  . "
        "2r 2l 3  .  . "
        ".  C  2  .  . "
        ".  .  .  .  . ");
    // From 10: Front 5, whose Front is 0, whose Right is 1; then back at 10: Right 11.
    EXPECT_EQ(Group(board, 10), (std::vector<int>{10, 5, 0, 1, 11})) << "links do not matter";
    // A pair comes back with both cells while a single block comes back as nothing, so a caller
    // has to check the size itself and cannot take a non-empty list as a merge.
    EXPECT_EQ(Group(board, 3), (std::vector<int>{3, 8})) << "a group of two is returned but does not count";
    EXPECT_TRUE(Group(board, 12).empty()) << "a lone level-3 block has no group";
    EXPECT_TRUE(Group(board, 17).empty()) << "diagonal neighbours do not connect";
    EXPECT_TRUE(Group(board, 16).empty()) << "a bomb never matches";
    EXPECT_TRUE(Group(board, 2).empty()) << "an empty cell has no group";
}

TEST(Matching, BombsOfEqualLevelDoNotMatch) {
    const TextBoard board(
        "C  C  C  .  . "
        "H  H  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . ");
    EXPECT_TRUE(Group(board, 1).empty());
    EXPECT_TRUE(Group(board, 5).empty());
}

// allowLine is passed on as the last argument of MergeResult, and level is what mBlockLv must hold
// afterwards, which is 0 for the line bombs.
struct ResultCase {
    const char* board;
    int target;
    bool allowLine;
    BlcokType kind;
    int level;
    const char* why;
};

TEST(MergeResult, LevelUpCircleBombAndLineBombs) {
    const char* threeTwos = "2 2 2 . . . . . . . . . . . . . . . . . . . . . .";
    const char* threeFours = "4 4 4 . . . . . . . . . . . . . . . . . . . . . .";
    const char* sixFours = "4 4 4 4 4 4 . . . . . . . . . . . . . . . . . . .";
    const char* rowOfOnes = ". . . . . 1 1 1 1 1 . . . . . . . . . . . . . . .";
    const char* columnOfOnes = ". 1 . . . . 1 . . . . 1 . . . . 1 . . . . 1 . . .";
    const char* lShapeWide = "1 1 1 1 . 1 . . . . . . . . . . . . . . . . . . .";
    // Both thresholds are 5 in this table. sixFours has enough blocks for a line bomb, but 4 + 1
    // reaches the circle level, which takes precedence. lShapeWide covers cells 0 to 3 and 5, so
    // its columns span 3 - 0 and its rows 1 - 0. With allowLine false, the five ones fall back to
    // the plain step up, 1 + 1 = 2.
    const ResultCase cases[] = {
        {threeTwos, 1, true, BlcokType::Common, 3, "three level-2 blocks make one level-3 block"},
        {threeFours, 0, true, BlcokType::BombCir, 5, "level 4 + 1 is the circle-bomb level"},
        {sixFours, 2, true, BlcokType::BombCir, 5, "the circle bomb wins over a line bomb"},
        {rowOfOnes, 7, true, BlcokType::BombHor, 0, "five in a row clear a row"},
        {columnOfOnes, 11, true, BlcokType::BombVer, 0, "five in a column clear a column"},
        {lShapeWide, 0, true, BlcokType::BombHor, 0, "wider (3) than high (1)"},
        {rowOfOnes, 7, false, BlcokType::Common, 2, "the prop never makes a line bomb"},
        {threeFours, 0, false, BlcokType::BombCir, 5, "the prop makes circle bombs"},
    };
    for (const ResultCase& c : cases) {
        const TextBoard board(c.board);
        // A new ComposeData for each case keeps the group and level of one case out of the next.
        ComposeData data;
        data.mTargetIndex = c.target;
        BoardRules::CheckMatchs(board.view(), c.target, data.mComposeIndexs);
        const BlcokType kind = BoardRules::MergeResult(board.view(), data, 5, 5, c.allowLine);
        EXPECT_EQ(kind, c.kind) << c.why;
        EXPECT_EQ(data.mBlockLv, c.level) << c.why;
    }
}

TEST(MergeResult, CircleBombTargetBecomesUltimateBomb) {
    const TextBoard board("C . . . . . . . . . . . . . . . . . . . . . . . .");
    ComposeData data;
    data.mTargetIndex = 0;
    // CheckMatchs gives no group for a bomb, so the list is filled by hand with the target alone.
    data.mComposeIndexs = {0};
    EXPECT_EQ(BoardRules::MergeResult(board.view(), data, 5, 5, false), BlcokType::UltimateBomb);
    EXPECT_EQ(data.mBlockLv, 0);
}

TEST(MergeResult, TuningMovesTheThresholds) {
    const TextBoard board("3 3 3 3 . . . . . . . . . . . . . . . . . . . . .");
    ComposeData data;
    data.mTargetIndex = 0;
    BoardRules::CheckMatchs(board.view(), 0, data.mComposeIndexs);
    // The first number is the circle-bomb level, the second the group size for a line bomb. With 9
    // and 4, the new level 3 + 1 = 4 stays under 9 and four blocks are enough for a line. With 4
    // and 5 below, the same new level reaches the circle threshold.
    EXPECT_EQ(BoardRules::MergeResult(board.view(), data, 9, 4, true), BlcokType::BombHor) << "line bomb from 4 blocks";
    ComposeData circle = data;
    EXPECT_EQ(BoardRules::MergeResult(board.view(), circle, 4, 5, true), BlcokType::BombCir);
    EXPECT_EQ(circle.mBlockLv, 4);
}

TEST(LineBombOrientation, SquareGroupsDecideByAFairCoin) {
    // A plus sign: 3 wide and 3 high.
    const std::vector<int> plus{7, 11, 12, 13, 17};
    GameRandom::Seed(7);
    int horizontal = 0;
    const int draws = 2000;
    // Rows 1 to 3 and columns 1 to 3 give equal spans, so a draw decides. A fair coin has a
    // standard deviation of about 22 over 2000 draws, so the limits 900 and 1100 lie more than
    // four of them away from 1000, and the fixed seed makes the outcome repeat.
    for (int i = 0; i < draws; ++i) horizontal += BoardRules::GetGenerateaChessShapeType(plus) == BlcokType::BombHor;
    EXPECT_GT(horizontal, draws * 0.45);
    EXPECT_LT(horizontal, draws * 0.55);

    GameRandom::Seed(99);
    std::vector<BlcokType> first, second;
    for (int i = 0; i < 20; ++i) first.push_back(BoardRules::GetGenerateaChessShapeType(plus));
    // Seeding again restarts the sequence; without it the second run would go on after the first
    // 20 draws.
    GameRandom::Seed(99);
    for (int i = 0; i < 20; ++i) second.push_back(BoardRules::GetGenerateaChessShapeType(plus));
    EXPECT_EQ(first, second) << "the coin replays by seed";

    // Unequal spans settle the direction: columns 0 to 3 against rows 0 to 1 here, and the reverse
    // in the next case.
    EXPECT_EQ(BoardRules::GetGenerateaChessShapeType({0, 1, 2, 3, 6}), BlcokType::BombHor);
    EXPECT_EQ(BoardRules::GetGenerateaChessShapeType({0, 5, 10, 15, 16}), BlcokType::BombVer);
}

TEST(BlastArea, CircleTakesTheCellAndItsOccupiedNeighboursInOrder) {
    const TextBoard full("1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1 2 3 4 5 1 2 3 4 5");
    std::vector<int> middle;
    BoardRules::CheckBombMatch(full.view(), 12, middle);
    // The bomb's own cell leads, followed by Front 7, Back 17, Left 11, Right 13 and then the four
    // diagonals.
    EXPECT_EQ(middle, (std::vector<int>{12, 7, 17, 11, 13, 6, 16, 8, 18}));

    const TextBoard corner(
        "C  1  .  .  . "
        ".  2  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . ");
    std::vector<int> cells;
    BoardRules::CheckBombMatch(corner.view(), 0, cells);
    EXPECT_EQ(cells, (std::vector<int>{0, 1, 6})) << "no wrapping, empty cells left out";
}

TEST(BlastArea, LineBombsTakeTheirRowOrColumn) {
    const TextBoard board(
        ".  .  1  .  . "
        ".  .  .  .  . "
        "3  .  H  V  1 "
        ".  .  2  .  . "
        ".  .  4  .  . ");
    EXPECT_EQ(BoardRules::DirBombCells(board.view(), 12, BlcokType::BombHor), (std::vector<int>{10, 12, 13, 14}));
    // The direction comes from the argument and not from the block: cell 12 holds H, but asked for
    // BombVer it yields its column without the empty cell 7. Cells come in ascending order, so the
    // bomb's own cell need not be first as it is in a circle blast.
    EXPECT_EQ(BoardRules::DirBombCells(board.view(), 12, BlcokType::BombVer), (std::vector<int>{2, 12, 17, 22}));
    EXPECT_EQ(BoardRules::DirBombCells(board.view(), 13, BlcokType::BombVer), (std::vector<int>{13}));
}

TEST(PropCells, SameKindAndLevelAnywhereAndLinkedBlocks) {
    const TextBoard board(
        "2  .  .  1r 1l "
        ".  .  .  .  . "
        ".  3b 2  .  . "
        ".  3f .  .  . "
        "C  .  .  .  2 ");
    // The asked cell is part of its own result, while an empty cell, as in the next check, gives
    // an empty list.
    EXPECT_EQ(BoardRules::SameBlockCells(board.view(), 12), (std::vector<int>{0, 12, 24})) << "connected or not";
    EXPECT_TRUE(BoardRules::SameBlockCells(board.view(), 1).empty());
    // Both halves of a pair are listed, 3 with 4 and 11 with 16.
    EXPECT_EQ(BoardRules::LinkedCells(board.view()), (std::vector<int>{3, 4, 11, 16}));
}

}  // namespace
