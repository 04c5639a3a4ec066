// The game-over test at the start of the player's turn.
#include <gtest/gtest.h>

#include "app/TextBoard.h"
#include "rules/BoardRules.h"

namespace {

// Feeds hand-written boards to BoardRules::CheckGameOver and compares its verdict with the
// expected one, with the reason for that verdict shown on a mismatch.
struct OverCase {
    const char* board;
    bool over;
    const char* why;
};

TEST(GameOver, NoMoveLeft) {
    // Cells count row by row from 0, five to a row. In the perpendicular case the gap is cell 12:
    // the pairs above (7-8) and below (16-17) lie flat, those left (6-11) and right (13-18) stand
    // upright.
    const OverCase cases[] = {
        {"1 2 3 4 1  2 3 4 1 2  3 4 1 2 3  4 1 2 3 4  1 2 3 4 1", true, "a full board of Common blocks"},
        {"1 2 3 4 1  2 3 4 1 2  3 4 H 2 3  4 1 2 3 4  1 2 3 4 1", false, "a full board with a line bomb"},
        {"1b 2b 3b 4b 1b  2f 3f 4f 1f 2f  3b 4b 1b 2b 3b  4f 1f 2f 3f 4f  1r 2l 3r 4l .", false,
         "one empty cell and a pair in line with it (22-23 slides right, 14-19 slides down)"},
        {"1b 2b 3b 4b 1b  2f 3f 4f 1f 2f  3b 4b 1b 2b 3b  4f 1f 2f 3f 4f  1r 2l 3 . 4", false,
         "one empty cell and an alone block anywhere"},
        {"1r 1l 2r 2l 3b  4b 5b 1r 1l 3f  4f 5f . 2b 3b  1b 4r 4l 2f 3f  1f 2r 2l 5r 5l", true,
         "one empty cell whose neighbours are all pairs perpendicular to it"},
        {"1r 1l 2r 2l .  3r 3l 4r 4l 5b  1r 1l 2r 2l 5f  3r 3l 4r 4l 1b  2r 2l 3r 3l 1f", false,
         "an empty corner: the pair beside it slides in along its row"},
        {"1r 1l 2r 2l .  3r 3l 4r 4l .  1r 1l 2r 2l 5b  3r 3l 4r 4l 5f  2r 2l 3r 3l 1", false,
         "two empty cells are never game over"},
    };
    for (const OverCase& c : cases) {
        const TextBoard board(c.board);
        // ASSERT stops the test here, since a verdict on a board with broken pairs would mean
        // nothing.
        ASSERT_EQ(TextBoard::LinkFault(board.view()), "") << c.board;
        EXPECT_EQ(BoardRules::CheckGameOver(board.view()), c.over) << c.why;
    }
}

}  // namespace
