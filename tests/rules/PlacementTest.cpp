// Pairs and moves: where a block with its partner may be dropped.
#include <gtest/gtest.h>

#include "app/TextBoard.h"
#include "rules/BoardRules.h"

namespace {

// Checks where a dragged block may be dropped when its linked partner has to travel along.
// IsCanPutOn gets the board as it is before the move, the block, its cell and the target. The
// partner's landing cell follows from the link direction and the target, which
// GetBlockCognateMapIndex works out without a board. A drop needs both landing cells on the board
// and free, where a cell that one half leaves counts as free for the other half.
struct MoveCase {
    const char* board;
    int from;
    int to;
    bool allowed;
    const char* why;
};

TEST(Placement, MovesOfPairsAndAloneBlocks) {
    const char* horizontal =
        ".  .  .  .  . "
        ".  2r 2l .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . ";
    const char* vertical =
        ".  .  2b .  . "
        ".  .  2f .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . ";
    // The horizontal pair is on 6 and 7, the vertical one on 2 and 7. Moving 6 to 9 would need 10
    // for the partner, which is in the next row; 7 to 5 would need 4, the end of the row above; 2
    // to 20 would need 25, past the last cell 24.
    const MoveCase cases[] = {
        {horizontal, 6, 5, true, "slides left: the partner lands on the cell the block leaves"},
        {horizontal, 6, 7, true, "slides right onto its partner's cell"},
        {horizontal, 6, 9, false, "the partner would land off the board"},
        {horizontal, 7, 9, true, "the right block to 9 puts its partner on 8"},
        {horizontal, 7, 5, false, "the partner would land on cell 4, a row above: off the row"},
        {horizontal, 6, 16, true, "any free place far away"},
        {horizontal, 6, 6, false, "its own cell is occupied"},
        {vertical, 2, 20, false, "the partner would land below the board"},
        {vertical, 2, 15, true, "both cells free"},
        {vertical, 7, 2, false, "the lower block onto its partner's cell puts the partner off the board"},
        {vertical, 7, 12, true, "the lower block one down: its partner lands on 7"},
        {horizontal, 6, 25, false, "not a cell"},
        {horizontal, 6, -1, false, "not a cell"},
    };
    for (const MoveCase& c : cases) {
        const TextBoard board(c.board);
        // Targets such as 25 and -1 must be answered with false, so a drop outside the board can
        // be passed in as it is.
        EXPECT_EQ(BoardRules::IsCanPutOn(board.view(), board.cells[c.from].get(), c.from, c.to), c.allowed)
            << c.from << " -> " << c.to << ": " << c.why;
    }
}

TEST(Placement, OccupiedCellsRefuseExceptThePartner) {
    const TextBoard board(
        "1  .  .  .  3 "
        ".  2r 2l 4  . "
        ".  .  5  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . ");
    const MapsInfo view = board.view();
    EXPECT_FALSE(BoardRules::IsCanPutOn(view, view[0], 0, 4)) << "an alone block onto another block";
    EXPECT_TRUE(BoardRules::IsCanPutOn(view, view[0], 0, 24)) << "an alone block anywhere empty";
    // The partner would go to 7, the cell this block leaves, so the level-4 block on 8 is the sole
    // reason for the refusal.
    EXPECT_FALSE(BoardRules::IsCanPutOn(view, view[7], 7, 8)) << "onto a block that is not its partner";
    EXPECT_FALSE(BoardRules::IsCanPutOn(view, view[6], 6, 11)) << "partner would land on the level-5 block";
    EXPECT_TRUE(BoardRules::IsCanPutOn(view, view[6], 6, 1)) << "partner lands on 2";
}

TEST(Placement, PartnerIsPureGeometry) {
    // Setting one direction on a default BlockInfo makes half a pair without a board or a second
    // block.
    auto linked = [](BlockDir dir) {
        BlockInfo info;
        info.SetDir(dir, true);
        return info;
    };
    const BlockInfo right = linked(BlockDir::Right), back = linked(BlockDir::Back), front = linked(BlockDir::Front);
    const BlockInfo alone;
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(nullptr, 6), -1);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&alone, 6), -1);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&right, 6), 7);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&back, 6), 11);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&front, 6), 1);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&right, 4), -1) << "no wrapping to the next row";
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&back, 22), -1);
    EXPECT_EQ(BoardRules::GetBlockCognateMapIndex(&right, 13), 14) << "asked for a cell the block is not on";
}

}  // namespace
