// The grid vocabulary: directions, link bits, links that stand, and the "{0}" of keys and messages.
#include <gtest/gtest.h>

#include "app/TextBoard.h"
#include "rules/GlobalConst.h"
#include "rules/Grid.h"

namespace {

// Checks that directions behave as four separate bits with a two-way opposite, that a link counts
// only when both blocks agree on it, and how a number is put into a pattern. Boards are written as
// 25 tokens and parsed by TextBoard, row by row, so cell = row * 5 + column, and the small letters
// of a token name the directions it is linked to. The link cases hand such a board's view and one
// cell to Grid::LinkStands; the pattern cases need no board.
TEST(Grid, EachDirectionHasItsBitAndItsOpposite) {
    const std::pair<BlockDir, BlockDir> pairs[] = {
        {BlockDir::Front, BlockDir::Back}, {BlockDir::Back, BlockDir::Front}, {BlockDir::Left, BlockDir::Right}, {BlockDir::Right, BlockDir::Left}};
    int bits = 0;
    for (auto [dir, back] : pairs) {
        EXPECT_EQ(Grid::Opposite(dir), back);
        EXPECT_EQ(Grid::Opposite(Grid::Opposite(dir)), dir);
        bits |= Grid::Bit(dir);
    }
    // With one bit a direction, the OR reaches 15 only when the four bits differ; two directions
    // sharing a bit would leave a gap.
    EXPECT_EQ(bits, 15) << "one bit a direction";
    EXPECT_EQ(Grid::Bit(BlockDir::Right), 8);
    EXPECT_EQ(Grid::kDirections.front(), BlockDir::Front);
    EXPECT_EQ(Grid::kDirections.back(), BlockDir::Right);
}

TEST(Grid, ALinkStandsOnlyBetweenTwoBlocksThatPointAtEachOther) {
    struct Case {
        const char* board;
        int cell;
        bool stands;
        const char* why;
    };
    // Cell 11 points Front to 11 - 5 = 6, and 6 points Back to 11, so that link stands. On cell 4,
    // Right would be index 5, the start of the next row, which is not a neighbour.
    const Case cases[] = {
        {"2r 2l . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, true, "a horizontal pair"},
        {"2r 2l . . .  . . . . .  . . . . .  . . . . .  . . . . .", 1, true, "its other block"},
        {". . . . .  . 3b . . .  . 3f . . .  . . . . .  . . . . .", 11, true, "a vertical pair"},
        {"2r 2 . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, false, "a partner without the bit back"},
        {"2r . . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, false, "no block on the partner's cell"},
        {". . . . 2r  . . . . .  . . . . .  . . . . .  . . . . .", 4, false, "the partner off the board"},
        {"2rb 2l . . .  2f . . . .  . . . . .  . . . . .  . . . . .", 0, false, "two links"},
        {"2r 2lr 2l . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, false, "a partner with two links"},
        {"2 . . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, false, "an alone block"},
        {". . . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, false, "an empty cell"},
    };
    for (const Case& c : cases) {
        const TextBoard board(c.board);
        EXPECT_EQ(Grid::LinkStands(board.view(), c.cell), c.stands) << c.why;
    }
}

TEST(GlobalConst, FillInReplacesThePlaceholderOrLeavesThePatternAlone) {
    EXPECT_EQ(GlobalConst::FillIn(GlobalConst::PLAERPREFS_KEY_ITEM, 1), "Orvane.Game.Match.ITME1");
    EXPECT_EQ(GlobalConst::FillIn(GlobalConst::SOUND_COLLECTITEM, 8), "CollectItem8");
    EXPECT_EQ(GlobalConst::FillIn("序号错误 idx = {0}", -1), "序号错误 idx = -1");
    // One replacement per call: the second {0} stays as text.
    EXPECT_EQ(GlobalConst::FillIn("{0}{0}", 2), "2{0}") << "the first placeholder";
    EXPECT_EQ(GlobalConst::FillIn("no placeholder", 3), "no placeholder");
    EXPECT_EQ(GlobalConst::FillIn("", 3), "");
}

}  // namespace
