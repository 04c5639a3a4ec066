// The board vocabulary the tables and the rules share.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "rules/BlockInfo.h"
#include "rules/GenerateData.h"
#include "rules/GlobalConst.h"

namespace {

TEST(BlockInfo, LinkBitsAndTheDirectionTheyPointAt) {
    BlockInfo block;
    EXPECT_EQ(block.GetBlockDir(), BlockDir::Back) << "an alone block";
    block.SetDir(BlockDir::Right, true);
    EXPECT_TRUE(block.GetDirFlag(BlockDir::Right));
    // The link to the right is stored as the bit with value 8. Setting and then clearing Front
    // below must bring mDir back to this value.
    EXPECT_EQ(block.mDir, 8);
    EXPECT_EQ(block.GetBlockDir(), BlockDir::Right);
    block.SetDir(BlockDir::Front, true);
    EXPECT_EQ(block.GetBlockDir(), BlockDir::Front) << "the first set bit in direction order";
    block.SetDir(BlockDir::Front, false);
    EXPECT_EQ(block.mDir, 8);

    BlockInfo bomb;
    bomb.mType = BlcokType::BombCir;
    // The copy runs from the argument into the object: bomb takes over block's link bits, 8, and
    // stays a bomb.
    bomb.CopyTo(block);
    EXPECT_EQ(bomb.mType, BlcokType::BombCir) << "CopyTo keeps the kind";
    EXPECT_EQ(bomb.mDir, 8);
    bomb.Clear();
    EXPECT_EQ(bomb.mType, BlcokType::Common);
    EXPECT_EQ(bomb.mDir, 0);
}

TEST(GenerateData, SortsByLevelThenCell) {
    std::vector<GenerateData> piece(3);
    // The pieces are (level 3, cell 2), (1, 9) and (1, 4). Level decides first and the cell breaks
    // the tie, so the cells come out as 4, 9, 2.
    const int levels[] = {3, 1, 1};
    const int cells[] = {2, 9, 4};
    for (int i = 0; i < 3; ++i) {
        piece[i].mBlcokInfo.mLevel = static_cast<std::uint8_t>(levels[i]);
        piece[i].index = cells[i];
    }
    std::sort(piece.begin(), piece.end());
    EXPECT_EQ((std::vector<int>{piece[0].index, piece[1].index, piece[2].index}), (std::vector<int>{4, 9, 2}));
    // Any piece sorts after null.
    EXPECT_EQ(piece[0].CompareTo(nullptr), 1);
}

TEST(GlobalConst, TheDiagonalSweepCoversEveryCellOnceInOrder) {
    std::set<int> seen;
    for (std::size_t k = 0; k < GlobalConst::SCANMAPINDEX.size(); ++k) {
        const auto& diagonal = GlobalConst::SCANMAPINDEX[k];
        EXPECT_TRUE(std::is_sorted(diagonal.begin(), diagonal.end()));
        for (int cell : diagonal) {
            // Column plus row gives the diagonal: cell 12 is column 2, row 2, and belongs to
            // diagonal 4.
            EXPECT_EQ(cell % 5 + cell / 5, static_cast<int>(k));
            // insert reports false for a cell already seen, so with the count of 25 below no cell
            // can stand in two diagonals.
            EXPECT_TRUE(seen.insert(cell).second);
        }
    }
    EXPECT_EQ(seen.size(), 25u);
    EXPECT_EQ(GlobalConst::SCANMAPINDEX[4], (std::vector<int>{4, 8, 12, 16, 20}));
}

}  // namespace
