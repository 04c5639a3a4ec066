// The hint search: which action is shown after ten idle seconds.
#include <gtest/gtest.h>

#include "app/TextBoard.h"
#include "rules/HintSearch.h"

namespace {

// Fixes what HintSearch::Find answers for given boards and, above all, the order in which it tries
// things: moves of alone blocks, then moves of pairs, then a bomb, and an empty list when none of
// these helps. A merge hint names cells as they stand before the move, so the dragged block
// appears by its present cell and not by the one it would be dropped on. Expected lists are
// compared in order, so a change in the scan or in the walk through a group shows up here.
struct HintCase {
    const char* board;
    std::vector<int> hint;
    const char* why;
};

TEST(HintSearch, FirstSuccessInTheOrderAloneBlockPairBomb) {
    const HintCase cases[] = {
        {"2  .  .  .  . "
         ".  .  .  .  . "
         ".  .  .  2  2 "
         ".  .  .  .  . "
         ".  .  .  .  . ",
         {0, 13, 14}, "the alone block, then the two it would join (on cell 8, the first empty cell that works)"},
        {"2r 3l .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  . "
         ".  .  2  .  . "
         ".  2  .  .  . ",
         {0, 17, 21}, "no alone move merges; the pair's block 0 dropped on 22 joins 17 and 21"},
        {"1  .  .  .  . "
         ".  .  .  .  . "
         ".  V  .  C  . "
         ".  .  .  .  . "
         ".  .  .  .  3 ",
         {11}, "nothing merges: the bomb with the lowest cell"},
        {"1  .  .  .  . "
         ".  2  .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  3 ",
         {}, "nothing merges and no bomb: no hint"},
        {".  .  .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  . "
         ".  .  .  .  . ",
         {}, "an empty board"},
    };
    for (const HintCase& c : cases) {
        const TextBoard board(c.board);
        EXPECT_EQ(HintSearch::Find(board.view()), c.hint) << c.why << "\n" << c.board;
    }
}

TEST(HintSearch, PartnerThatMakesTheGroupIsListedFirst) {
    // The pair 0-1 (levels 4 and 2): dropping block 0 on an empty cell so that its partner lands next to
    // the two level-2 blocks lists the partner first.
    const TextBoard board(
        "4r 2l .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  2  2 ");
    // Block 0 dropped on 17 puts its partner on 18, above 23, whose Right is 24. Cell 1 stands for
    // the partner, and block 0 is left out because its level 4 takes no part in the merge.
    const std::vector<int> hint = HintSearch::Find(board.view());
    ASSERT_FALSE(hint.empty());
    EXPECT_EQ(hint, (std::vector<int>{1, 23, 24}));
}

TEST(HintSearch, AnAloneMoveComesBeforeAPairMove) {
    const TextBoard board(
        "2r 2l .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  2 ");
    // A pair move would work too, block 0 on 18 with its partner on 19 above 24, yet the alone
    // block is tried first.
    EXPECT_EQ(HintSearch::Find(board.view()), (std::vector<int>{24, 1, 0})) << "24 dropped on 2 joins the pair";
}

TEST(HintSearch, EqualPairListsBothBlocks) {
    const TextBoard board(
        "2r 2l .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  .  . "
        ".  .  .  5r 2l");
    // Block 0 dropped on 18 puts its partner on 19, above 24.
    EXPECT_EQ(HintSearch::Find(board.view()), (std::vector<int>{0, 24, 1}));
}

}  // namespace
