#include <gtest/gtest.h>

#include <vector>

#include "core/GameRandom.h"

namespace {

std::vector<int> BoxWaits() {
    std::vector<int> waits;
    for (int i = 0; i < 6; ++i) waits.push_back(GameRandom::BoxRange(30, 180));
    return waits;
}

}  // namespace

// The box's waits come from the seed alone: however many draws the rules and the looks make before and
// between them, a seed gives the same waits.
TEST(GameRandomTest, TheBoxWaitsHangOnTheSeedAloneNotOnOtherDraws) {
    GameRandom::Seed(11);
    const std::vector<int> alone = BoxWaits();
    GameRandom::Seed(11);
    std::vector<int> mixed;
    for (int i = 0; i < 6; ++i) {
        for (int j = 0; j <= i; ++j) {
            GameRandom::ViewValue();
            GameRandom::Range(0, 100);
        }
        mixed.push_back(GameRandom::BoxRange(30, 180));
    }
    EXPECT_EQ(mixed, alone);
    GameRandom::Seed(11);
    std::vector<int> views;
    for (int i = 0; i < 6; ++i) views.push_back(GameRandom::ViewRange(30, 180));
    EXPECT_NE(views, alone) << "the box has a stream of its own, not the view's";
    GameRandom::Seed(12);
    EXPECT_NE(BoxWaits(), alone);
}
