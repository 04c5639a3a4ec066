// The real game in a window: a known board dealt into the running scene, drawn by the SDL back end
// and read back from the PNG.
#include "app/BoardViewCheck.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "rules/GameLogic.h"
#include "tests/support/WindowFixture.h"

namespace {

class GameWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(60);  // start-up and the opening board
    }
};

TEST_F(GameWindowTest, CellsShowTheirLevelsTheArmJoinsThePairAndTheDraggedPieceIsOnTop) {
    // Cells 0 and 1 a linked pair (Right on 0, Left on 1); 10 and 11 neighbours without a link.
    Deal({{0, 1, BlcokType::Common, 8}, {1, 2, BlcokType::Common, 4}, {10, 3}, {11, 4}, {22, 1}});
    Picture frame = Render();
    ASSERT_FALSE(frame.empty());
    for (auto [index, level] : {std::pair{0, 1}, {1, 2}, {10, 3}, {11, 4}, {22, 1}})
        EXPECT_LE(sdltest::Distance(Around(frame, FacePoint(CellCenter(index)), 6), FaceColour(level)), 12)
            << "cell " << index << " level " << level;

    // Between the linked pair the arm is drawn; between the unlinked neighbours it is not.
    const auto mid = [](engine::Vec2 a, engine::Vec2 b) { return engine::Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const Rgb linkedGap = Around(frame, mid(CellCenter(0), CellCenter(1)), 3);
    const Rgb plainGap = Around(frame, mid(CellCenter(10), CellCenter(11)), 3);
    EXPECT_GT(sdltest::Distance(linkedGap, plainGap), 30) << "the link arm fills the gap of the pair";

    // Lift the level-1 block of cell 22 and hold it over the level-3 block of cell 10 (the finger below it).
    const engine::Vec3 lift = GameBlockOperation::Instance()->Lift(false);
    const engine::Vec2 from = CellCenter(22), over = CellCenter(10), finger{over.x - lift.x, over.y - lift.y};
    Carry(from, finger);
    Frames(30);
    frame = Render();
    const Rgb underFinger = Around(frame, FacePoint(over), 6);
    EXPECT_LT(sdltest::Distance(underFinger, FaceColour(1)), sdltest::Distance(underFinger, FaceColour(3)))
        << "the dragged level-1 piece is drawn above the level-3 block beneath it";
}

TEST_F(GameWindowTest, BlocksDroppedAfterAMergeAreDrawn) {
    // The merge's flying copies go back to the pool shrunk and clear; the blocks dropped next are drawn whole.
    Deal({{0, 2}, {1, 2}, {10, 2}, {20, 1}, {24, 3}});
    EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{});
    DragTo(10, 2);
    ASSERT_TRUE(RunUntilPlayerTurn());
    EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the merge";
    for (auto [from, level] : {std::pair{20, 1}, {24, 3}}) {
        const int to = GameDrawManager::Instance()->GetNullTile().front()->mIndex();
        DragTo(from, to);
        ASSERT_TRUE(RunUntilPlayerTurn());
        ASSERT_NE(GameDrawManager::Instance()->mapList[to]->info(), nullptr) << "the drop of cell " << from << " landed";
        EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the drop from cell " << from;
        const Picture frame = Render();
        EXPECT_LE(sdltest::Distance(Around(frame, FacePoint(CellCenter(to)), 6), FaceColour(level)), 12)
            << "the level-" << level << " block dropped on cell " << to << " is drawn";
    }
}

}  // namespace
