#include <algorithm>

#include "board/FingerItem.h"
#include "engine/Animator.h"
#include "tests/board/BoardFixture.h"

namespace {

class DragDropTest : public BoardTest {
protected:
    // The board and the reported cell at the moment a dropped piece lands, before the rules act on it
    // (so it subscribes before the game starts and the rules subscribe).
    void WatchDrop() {
        dropped.clear();
        atDrop.clear();
        drop = GameBlockOperation::eventOperationMoveEnd().Add([this](int index) {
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
    StartWith("1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .");
    driver->Drag(0, 24);
    driver->RunFor(0.4);
    ASSERT_EQ(dropped, std::vector<int>{24});
    // At the landing the data has already moved: 0 is empty and 24 holds level 1, kind 1, no
    // links.
    EXPECT_EQ(atDrop[0], "");
    EXPECT_EQ(atDrop[24], "1,1,0");
    EXPECT_EQ(atDrop[12], "2,1,0");
    EXPECT_TRUE(drag()->FingerItem->curBlockTile.empty());
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "the opponent's turn follows the move";
}

TEST_F(DragDropTest, RefusedOrSameCellReleasesFlyBackWithoutAMove) {
    // Occupied target, the cell the block came from, and a pair whose partner would leave the board.
    struct Case {
        const char* name;
        const char* board;
        int from, to;
    };
    // In the last case the partner of a block on 9 would need cell 10. That is a cell of the board
    // but the start of the next row, so the column decides, not just the range of the index.
    const Case cases[] = {
        {"occupied", "1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .", 0, 12},
        {"own cell", "1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .", 0, 0},
        {"partner off the board", ". . . . .  . 2r 3l . .  . . . . .  . . . . .  . . . . .", 6, 9},
    };
    for (const Case& c : cases) {
        WatchDrop();
        StartWith(c.board);
        const auto before = Texts();
        driver->Drag(c.from, c.to);
        driver->RunFor(0.5);
        EXPECT_TRUE(dropped.empty()) << c.name;
        EXPECT_EQ(Texts(), before) << c.name;
        EXPECT_TRUE(drag()->FingerItem->curBlockTile.empty()) << c.name;
        EXPECT_EQ(drag()->levelTileMove, nullptr) << c.name;
        // The originals were hidden while their copies were on the finger.
        for (const LevelTile* placed : board()->mapList) {
            if (placed->mBlockTile) {
                EXPECT_TRUE(placed->mBlockTile->gameObject()->activeSelf()) << c.name << ": views shown again";
            }
        }
        EXPECT_TRUE(board()->lastChooseBg.empty()) << c.name << ": highlights cleared";
        EXPECT_TRUE(rules()->isCanInput()) << c.name;
        drop.Reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, PairSlidesOneCellAlongItsAxisKeepingItsLink) {
    WatchDrop();
    StartWith(". . . . .  . 2r 3l . .  . . . . .  . . . . .  . . . . .");
    // Cell 7 is held by the pair itself, so a piece's own cells count as free for it. In the links
    // 8 is an arm to the right and 4 one to the left.
    driver->Drag(6, 7);
    driver->RunFor(0.4);
    ASSERT_EQ(dropped, std::vector<int>{7});
    EXPECT_EQ(atDrop[6], "");
    EXPECT_EQ(atDrop[7], "2,1,8");
    EXPECT_EQ(atDrop[8], "3,1,4");
}

TEST_F(DragDropTest, VerticalPairPressedOnItsUpperBlockIsLiftedFurther) {
    // The lifts are 60 and 60 + 112 hundredths of a cell, whatever size the board's cells are.
    for (int pressed : {2, 7}) {
        StartWith(". . 2b . .  . . 3f . .  . . . . .  . . . . .  . . . . .");
        const float cellSize = BoardDriver::CellPosition(1).x - BoardDriver::CellPosition(0).x;
        const engine::Vec3 p = BoardDriver::CellPosition(pressed);
        backend.PointerDown(p.x, p.y, BoardDriver::kFinger);
        driver->Frames(4);
        const float lift = drag()->FingerItem->gameObject()->localPosition().y - p.y;
        EXPECT_NEAR(lift, cellSize * (pressed == 2 ? 1.72f : 0.6f), 0.01f) << "pressed cell " << pressed;
        for (const BlockTile* copy : drag()->FingerItem->curBlockTile)
            EXPECT_GT(copy->gameObject()->position().y, p.y + cellSize / 2) << "pressed cell " << pressed << ": both blocks clear the finger";
        EXPECT_EQ(drag()->FingerItem->curBlockTile.size(), 2u);
        EXPECT_FALSE(cell(2)->mBlockTile->gameObject()->activeSelf());
        EXPECT_FALSE(cell(7)->mBlockTile->gameObject()->activeSelf());
        backend.PointerUp(p.x, p.y, BoardDriver::kFinger);
        ASSERT_TRUE(driver->Settle());
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, UnderTheMouseThePieceItsHighlightAndItsDropFollowThePointer) {
    // The mouse hides nothing, so nothing is lifted: the piece stays under the pointer, and a release over a
    // cell drops it on that cell, a one-row move and a vertical pair held by its upper block included.
    struct Case {
        const char* name;
        const char* board;
        int from, to;
        std::vector<int> highlight;
    };
    const Case cases[] = {
        {"an alone block one row up", ". . . . .  1 . . . .  . . . . .  . . . . .  . . . . .", 5, 0, {0}},
        {"an alone block one row down", "1 . . . .  . . . . .  . . . . .  . . . . .  . . . . .", 0, 5, {5}},
        {"a vertical pair by its upper block, one column over", ". . 2b . .  . . 3f . .  . . . . .  . . . . .  . . . . .", 2, 3, {3, 8}},
    };
    for (const Case& c : cases) {
        WatchDrop();
        StartWith(c.board);
        const engine::Vec3 start = BoardDriver::CellPosition(c.from), over = BoardDriver::CellPosition(c.to);
        backend.PointerDown(start.x, start.y);
        driver->Frames(4);
        const engine::Vec3 held = drag()->FingerItem->gameObject()->position();
        EXPECT_NEAR(held.x, start.x, 0.5f) << c.name;
        EXPECT_NEAR(held.y, start.y, 0.5f) << c.name << ": nothing is lifted";
        backend.PointerMove(over.x, over.y);
        driver->Frames(1);
        const engine::Vec3 carried = drag()->FingerItem->gameObject()->position();
        EXPECT_NEAR(carried.y, over.y, 0.5f) << c.name << ": the piece is under the pointer";
        std::vector<int> shown = board()->lastChooseBg;
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.highlight) << c.name;
        backend.PointerUp(over.x, over.y);
        driver->RunFor(0.5);
        EXPECT_EQ(dropped, std::vector<int>{c.to}) << c.name << ": dropped on the cell under the pointer";
        drop.Reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, BombsAreTappedNotDragged) {
    StartWith("1 . . . .  . . . . .  . . C . .  . . . . .  . . . . .");
    const engine::Vec3 p = BoardDriver::CellPosition(12);
    backend.PointerDown(p.x, p.y);
    driver->Frames(1);
    EXPECT_EQ(drag()->levelTileMove, nullptr);
    backend.PointerUp(p.x, p.y);
    driver->Frames(1);
    // The message goes out as soon as the tap is seen, long before the fuse ends.
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BOMBCIR), 1);
}

TEST_F(DragDropTest, PressesAreRefusedWhileASequenceRuns) {
    StartWith("1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .");
    ++GameDrawManager::OnAnimation();
    const engine::Vec3 p = BoardDriver::CellPosition(0);
    backend.PointerDown(p.x, p.y);
    driver->Frames(1);
    EXPECT_EQ(drag()->levelTileMove, nullptr);
    backend.PointerUp(p.x, p.y);
    driver->Frames(1);
    --GameDrawManager::OnAnimation();
}

TEST_F(DragDropTest, DropStraightOntoTheLastDropTargetIsSeen) {
    // The second drag goes to the cell the first one landed on, once the merge has emptied it.
    WatchDrop();
    StartWith("1 . . 2 2  . . . . .  . . . . .  . . . . .  2 . 3 . .");
    driver->Drag(20, 2);
    ASSERT_TRUE(driver->Settle());
    ASSERT_EQ(dropped, std::vector<int>{2});
    // Place rather than StartWith: the game goes on, and with it whatever the drag remembers of
    // its last target.
    Place("1 . . . .  3 . . . .  . . . . .  . . . . .  . . . . .");
    driver->Drag(5, 2, true);
    driver->RunFor(0.4);
    EXPECT_EQ(dropped, (std::vector<int>{2, 2}));
}

TEST_F(DragDropTest, TheHighlightShowsOnlyWhereAReleaseDrops) {
    // The piece is carried over cells one after another; after the last, the highlight must be exactly where
    // a release drops it (nothing when it would fly back), and the release must do what the highlight said.
    constexpr int kOffBoard = -1;
    struct Case {
        const char* name;
        const char* board;
        int from;
        std::vector<int> over;  // cells the piece is carried over, in order
        std::vector<int> highlight;
        int dropsOn;  // -1: flies back
    };
    const char* const alone = "1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .";
    const char* const pair = "1 . . . .  . 2r 3l . .  . . . . .  . . . . .  . . . . .";
    const Case cases[] = {
        {"a free cell", alone, 0, {2}, {2}, 2},
        {"an occupied cell after a free one", alone, 0, {2, 12}, {}, -1},
        {"a pair's free cells", pair, 6, {13}, {13, 14}, 13},
        {"a cell whose partner cell is off the board, after a free one", pair, 6, {13, 14}, {}, -1},
        {"off the board after a free cell", alone, 0, {2, kOffBoard}, {}, -1},
        {"its own cell after a free cell", alone, 0, {2, 0}, {}, -1},
    };
    for (const Case& c : cases) {
        WatchDrop();
        StartWith(c.board);
        const auto before = Texts();
        const float cellSize = BoardDriver::CellPosition(1).x - BoardDriver::CellPosition(0).x;
        const engine::Vec3 start = BoardDriver::CellPosition(c.from);
        backend.PointerDown(start.x, start.y, BoardDriver::kFinger);
        driver->Frames(2);
        engine::Vec3 finger = start;
        for (int over : c.over) {
            if (over == kOffBoard) finger = BoardDriver::CellPosition(0) - engine::Vec3{cellSize * 1.5f, 0, 0};
            else if (over == c.from) finger = start;
            else finger = BoardDriver::ReleasePoint(c.from, over);
            backend.PointerMove(finger.x, finger.y, BoardDriver::kFinger);
            driver->Frames(1);
        }
        std::vector<int> shown = board()->lastChooseBg;
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, c.highlight) << "over " << c.name;
        backend.PointerUp(finger.x, finger.y, BoardDriver::kFinger);
        driver->RunFor(0.5);
        if (c.dropsOn < 0) {
            EXPECT_TRUE(dropped.empty()) << c.name << ": flies back";
            EXPECT_EQ(Texts(), before) << c.name;
        } else {
            EXPECT_EQ(dropped, std::vector<int>{c.dropsOn}) << c.name;
        }
        EXPECT_TRUE(board()->lastChooseBg.empty()) << c.name << ": highlights cleared";
        drop.Reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, AReleaseOnThePressedCellIsNoMove) {
    // Pressed and released in place, at once or after the piece has been lifted: nothing moves and the turn
    // is still the player's. A vertical pair held by its upper block is lifted almost two cells.
    struct Case {
        const char* name;
        const char* board;
        int pressed;
        // 0 releases after the single frame that sees the press; 10 more frames are half a second,
        // enough for the piece to be lifted.
        int heldFrames;
    };
    const char* const vertical = "1 . . . .  . . 2b . .  . . 3f . .  . . . . .  . . . . .";
    const Case cases[] = {
        {"an alone block, released at once", "1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .", 12, 0},
        {"an alone block, held", "1 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .", 12, 10},
        {"a vertical pair by its upper block, held", vertical, 7, 10},
        {"a vertical pair by its lower block, held", vertical, 12, 10},
        {"a horizontal pair, held", ". . . . .  . . . . .  . 2r 3l . .  . . . . .  . . . . .", 11, 10},
    };
    for (const Case& c : cases) {
        WatchDrop();
        StartWith(c.board);
        const auto before = Texts();
        const engine::Vec3 p = BoardDriver::CellPosition(c.pressed);
        backend.PointerDown(p.x, p.y);
        driver->Frames(1 + c.heldFrames);
        // The lifted piece is drawn up to 1.72 cells above the finger and so over other cells;
        // that alone must not count as aiming at one.
        EXPECT_TRUE(board()->lastChooseBg.empty()) << c.name << ": no cell is offered";
        backend.PointerUp(p.x, p.y);
        driver->RunFor(0.5);
        EXPECT_TRUE(dropped.empty()) << c.name;
        EXPECT_EQ(Texts(), before) << c.name;
        EXPECT_TRUE(rules()->isCanInput()) << c.name << ": the turn is not spent";
        EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << c.name;
        drop.Reset();
        TearDown();
        SetUp();
    }
}

TEST_F(DragDropTest, AVerticalPairHeldByItsUpperBlockLandsWhereItsPieceIsAimed) {
    // The pair 7-12 carried so that its upper block is over cell 17 (and the lower one over 22).
    WatchDrop();
    StartWith("1 . . . .  . . 2b . .  . . 3f . .  . . . . .  . . . . .");
    driver->Drag(7, 17);
    driver->RunFor(0.4);
    // The reported cell is the upper block's. 17 is 7 plus two rows of five, and the lower block
    // goes along from 12 to 22; link 2 points down and 1 up.
    ASSERT_EQ(dropped, std::vector<int>{17});
    EXPECT_EQ(atDrop[17], "2,1,2");
    EXPECT_EQ(atDrop[22], "3,1,1");
    EXPECT_EQ(atDrop[7], "");
    EXPECT_EQ(atDrop[12], "");
}

TEST_F(DragDropTest, AClosedHintLeavesTheBlocksThatComeLaterAlone) {
    StartWith("1 . . . .  . . . . .  . . . 2 .  . . . . .  3 . . . 1");
    // Sent directly, so that the test picks the hinted cells.
    MessageCenter::Instance()->SendNotification(MessageID::GAME_HINT__BLOCK, {std::vector<int>{0, 13}});
    EXPECT_EQ(cell(13)->mBlockTile->BoxAni->currentState(), "Tip");
    driver->Drag(0, 6);
    EXPECT_EQ(cell(13)->mBlockTile->BoxAni->currentState(), "Idle") << "the drag closes the hint";
    // The drag must also forget the list, or the next drag would set these cells to Idle again.
    EXPECT_FALSE(board()->hitList.has_value());
    ASSERT_TRUE(driver->Settle());
    // Later the block on a once-hinted cell plays something of its own; the next drag must not reset it.
    cell(13)->mBlockTile->PlayAnimator(BoxAnimationType::BigSmall);
    // Cell 13 was hinted earlier and still holds its block, so a stale hint would show as Idle
    // here.
    driver->Drag(20, 21);
    EXPECT_EQ(cell(13)->mBlockTile->BoxAni->currentState(), "BigSmall");
}

}  // namespace
