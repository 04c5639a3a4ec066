#include "board/FingerItem.h"
#include "tests/board/BoardFixture.h"

namespace {

constexpr int kRight = 8, kLeft = 4, kBack = 2, kFront = 1;

class DragDropTest : public BoardTest {
protected:
    // The board and the reported cell at the moment a dropped piece lands, before the rules act on it
    // (so it subscribes before the game starts and the rules subscribe).
    void WatchDrop() {
        drop = GameBlockOperation::eventOperationMoveEnd.Add([this](int index) {
            dropped.push_back(index);
            atDrop = Texts();
        });
    }
    void TearDown() override {
        drop.Reset();
        BoardTest::TearDown();
    }
    Subscription drop;
    std::vector<int> dropped;
    std::vector<std::string> atDrop;
};

TEST_F(DragDropTest, AloneBlockFliesToAFarEmptyCellAndTheRulesAreTold) {
    WatchDrop();
    StartWith({{0, 1}, {12, 2}});
    DragTo(0, 24);
    RunFor(0.4);
    ASSERT_EQ(dropped, std::vector<int>{24});
    EXPECT_EQ(atDrop[0], "");
    EXPECT_EQ(atDrop[24], "1,1,0");
    EXPECT_EQ(atDrop[12], "2,1,0");
    EXPECT_TRUE(drag()->FingerItem->curBlockTile.empty());
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "the opponent's turn follows the move";
}

TEST_F(DragDropTest, RefusedOrSameCellReleasesFlyBackWithoutAMove) {
    // Occupied target, the cell the block came from, and a pair whose partner would leave the board.
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        int from, to;
    };
    const Case cases[] = {
        {"occupied", {{0, 1}, {12, 2}}, 0, 12},
        {"own cell", {{0, 1}, {12, 2}}, 0, 0},
        {"partner off the board", {{6, 2, BlcokType::Common, kRight}, {7, 3, BlcokType::Common, kLeft}}, 6, 9},
    };
    for (const Case& c : cases) {
        WatchDrop();
        StartWith(c.cells);
        const auto before = Texts();
        DragTo(c.from, c.to);
        RunFor(0.5);
        EXPECT_TRUE(dropped.empty()) << c.name;
        EXPECT_EQ(Texts(), before) << c.name;
        EXPECT_TRUE(drag()->FingerItem->curBlockTile.empty()) << c.name;
        EXPECT_EQ(drag()->levelTileMove, nullptr) << c.name;
        for (const Cell& placed : c.cells)
            EXPECT_TRUE(cell(placed.index)->mBlockTile->gameObject()->activeSelf()) << c.name << ": views shown again";
        EXPECT_TRUE(board()->lastChooseBg.empty()) << c.name << ": highlights cleared";
        EXPECT_TRUE(rules()->isCanInput()) << c.name;
        drop.Reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, PairSlidesOneCellAlongItsAxisKeepingItsLink) {
    WatchDrop();
    StartWith({{6, 2, BlcokType::Common, kRight}, {7, 3, BlcokType::Common, kLeft}});
    DragTo(6, 7);
    RunFor(0.4);
    ASSERT_EQ(dropped, std::vector<int>{7});
    EXPECT_EQ(atDrop[6], "");
    EXPECT_EQ(atDrop[7], "2,1,8");
    EXPECT_EQ(atDrop[8], "3,1,4");
}

TEST_F(DragDropTest, VerticalPairPressedOnItsUpperBlockIsLiftedFurther) {
    for (int pressed : {2, 7}) {
        StartWith({{2, 2, BlcokType::Common, kBack}, {7, 3, BlcokType::Common, kFront}});
        const engine::Vec3 p = CellPosition(pressed);
        backend.PointerDown(p.x, p.y);
        Frames(4);
        const float lift = drag()->FingerItem->gameObject()->localPosition().y - p.y;
        EXPECT_NEAR(lift, pressed == 2 ? 172.0f : 60.0f, 0.01f) << "pressed cell " << pressed;
        EXPECT_EQ(drag()->FingerItem->curBlockTile.size(), 2u);
        EXPECT_FALSE(cell(2)->mBlockTile->gameObject()->activeSelf());
        EXPECT_FALSE(cell(7)->mBlockTile->gameObject()->activeSelf());
        backend.PointerUp(p.x, p.y);
        ASSERT_TRUE(RunUntilQuiet());
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, BombsAreTappedNotDragged) {
    StartWith({{12, 5, BlcokType::BombCir}, {0, 1}});
    const engine::Vec3 p = CellPosition(12);
    backend.PointerDown(p.x, p.y);
    Frames(1);
    EXPECT_EQ(drag()->levelTileMove, nullptr);
    backend.PointerUp(p.x, p.y);
    Frames(1);
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BOMBCIR), 1);
}

TEST_F(DragDropTest, PressesAreRefusedWhileASequenceRuns) {
    StartWith({{0, 1}, {12, 2}});
    ++GameDrawManager::OnAnimation;
    const engine::Vec3 p = CellPosition(0);
    backend.PointerDown(p.x, p.y);
    Frames(1);
    EXPECT_EQ(drag()->levelTileMove, nullptr);
    backend.PointerUp(p.x, p.y);
    Frames(1);
    --GameDrawManager::OnAnimation;
}

TEST_F(DragDropTest, DropStraightOntoTheLastDropTargetIsSeen) {
    // The second drag goes to the cell the first one landed on, once the merge has emptied it.
    WatchDrop();
    StartWith({{0, 1}, {3, 2}, {4, 2}, {20, 2}, {22, 3}});
    DragTo(20, 2);
    ASSERT_TRUE(RunUntilQuiet());
    ASSERT_EQ(dropped, std::vector<int>{2});
    Place({{0, 1}, {5, 3}});
    DragTo(5, 2, true);
    RunFor(0.4);
    EXPECT_EQ(dropped, (std::vector<int>{2, 2}));
}

}  // namespace
