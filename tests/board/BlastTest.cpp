/*
 * Plays bomb blasts and other board sequences on boards laid out from text, and checks what they
 * clear, when they finish and what they leave behind. The text gives 25 cells row by row, so a
 * cell's index is 5 * row + column; digits are block levels, a dot is an empty cell, H, V and C
 * are row, column and circle bombs, and r and l are link arms. A test starts a sequence by a tap,
 * a drag, a rule call or a message, then steps the clock and reads the cells, the message log and
 * the finish events. Chained blasts share one finish, and OnAnimation() counts the sequences still
 * running.
 */
#include <functional>

#include "app/BoardViewCheck.h"
#include "engine/Animator.h"
#include "tests/board/BoardFixture.h"

namespace {

class BlastTest : public BoardTest {
protected:
    // Counts an event's raises while the test runs.
    template <typename... Args>
    struct Counter {
        int count = 0;
        Subscription subscription;
        // The handler holds this, so a Counter must stay where it was built: a copy or a move
        // would leave the handler counting in the old object.
        explicit Counter(Event<Args...>& e) : subscription(e.Add([this](Args...) { ++count; })) {}
    };
};

TEST_F(BlastTest, LineBombClearsItsRowAtOnceAndSetsOffACaughtCircleBomb) {
    // The row bomb at 10 reaches 11 to 14 and catches the circle bomb at 12. Of that bomb's
    // neighbours, 6, 7 and 17 hold blocks outside the row.
    StartWith("1 . . . .  . 3 1 . .  H 1 C 2 3  . . 2 . .  . . . . .");
    Counter<> lineDone(GameDrawManager::eventGameMapBombDirFinish());
    Counter<> circleDone(GameDrawManager::eventGameMapAutoBombCirFinish());
    const int combo = rules()->mCombCount();
    driver->Tap(10);

    // No time has run since the tap, so the row must be empty already.
    for (int cleared = 10; cleared <= 14; ++cleared) EXPECT_EQ(at(cleared), nullptr) << "row cell " << cleared;
    EXPECT_EQ(rules()->mCombCount(), combo + 1) << "a line blast counts in the combo";
    const auto circles = log.Composes(MessageID::GAME_AUTO_COMPOSE_BOMBCIR);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].mTargetIndex, 12);
    // The order counts in this comparison: the bomb itself, the straight neighbours 7 and 17, then
    // the diagonal 6. The cells the row blast has emptied, 11 and 13, are not listed, nor are the
    // empty 8, 16 and 18.
    EXPECT_EQ(circles[0].mComposeIndexs, (std::vector<int>{12, 7, 17, 6}));
    EXPECT_EQ(circles[0].mCombCount, combo + 1) << "a circle blast carries the combo without counting";
    // The pointer form of any_cast gives null on another type instead of throwing, so a wrong
    // message fails the assertion below.
    const auto* score = std::any_cast<int>(&log.entries[0].content[1]);
    ASSERT_TRUE(score && log.entries[0].id == MessageID::UI_GAME_ADDSCORE);
    EXPECT_EQ(*score, 1 + 2 + 3) << "bombs score their Common blocks' levels only";

    // A chain of line bombs alone is over by 0.5 s, as the test of two crossing bombs shows, so a
    // finish here would mean that the caught bomb was not waited for.
    driver->RunFor(0.5);
    EXPECT_EQ(lineDone.count, 0) << "the chain is not over while the caught circle bomb builds up";
    EXPECT_NE(at(7), nullptr) << "the caught circle bomb is still building up";
    driver->RunFor(1.5);
    for (int cleared : {7, 17, 6}) EXPECT_EQ(at(cleared), nullptr) << "circle cell " << cleared;
    EXPECT_EQ(lineDone.count, 0);
    driver->RunFor(1.0);
    EXPECT_EQ(lineDone.count, 1) << "one finish for the whole chain, once its last blast is over";
    EXPECT_EQ(circleDone.count, 0) << "the caught blast reports nothing of its own";
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(GameDrawManager::OnAnimation(), 0);
    EXPECT_TRUE(rules()->isCanInput());
}

// The opponent must not play while a caught bomb is still counting down: it would blast the new piece
// in the middle of its merges.
TEST_F(BlastTest, ATappedCircleBombThatCatchesAnotherEndsAfterTheSecondBlast) {
    // The tapped bomb at 6 reaches the bomb at 7 but not the 2 at 8, which is next to 7. Cell 8
    // therefore shows whether the second blast has happened.
    StartWith("1 . . . .  . C C 2 .  . . . . .  . . . . .  3 . . . .");
    Counter<> tappedDone(GameDrawManager::eventGameMapBombCirFinish());
    Counter<> caughtDone(GameDrawManager::eventGameMapAutoBombCirFinish());
    driver->Tap(6);
    // 1.85 s of fuse, 1 s of dying down and a margin of 0.1 s: a lone bomb would have reported its
    // end by now.
    driver->RunFor(1.85 + 1.0 + 0.1);
    EXPECT_EQ(log.Count(MessageID::GAME_AUTO_COMPOSE_BOMBCIR), 1) << "the neighbour bomb was set off";
    EXPECT_EQ(tappedDone.count, 0) << "the chain waits for the caught blast";
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << "no opponent piece mid-chain";
    EXPECT_NE(at(8), nullptr) << "the caught bomb has not gone off yet";
    driver->RunFor(1.85);
    EXPECT_EQ(at(8), nullptr);
    driver->RunFor(1.1);
    EXPECT_EQ(tappedDone.count, 1) << "one finish, with the tapped bomb's event";
    EXPECT_EQ(caughtDone.count, 0);
    // The opponent's turn follows the finish, so its piece is counted after the board has settled.
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "one opponent turn for the whole chain";
    EXPECT_EQ(GameDrawManager::OnAnimation(), 0);
    EXPECT_TRUE(rules()->isCanInput());
}

TEST_F(BlastTest, TwoCrossingLineBombsGiveOneFinishAfterTheLast) {
    // The row bomb at 12 catches the column bomb at 14, which clears 4 and 24. The 1 in cell 0 is
    // in neither line.
    StartWith("1 . . . 1  . . . . .  3 . H . V  . . . . .  . . . . 2");
    Counter<> lineDone(GameDrawManager::eventGameMapBombDirFinish());
    driver->Tap(12);
    for (int cleared : {10, 12, 14, 4, 24}) EXPECT_EQ(at(cleared), nullptr) << "cell " << cleared << " in the same frame";
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BOMBDIR), 2);
    // The tap lands one frame before the frame's clock step.
    driver->RunFor(0.4);
    EXPECT_EQ(lineDone.count, 0);
    // The two checks place the finish between 0.4 and 0.5 s after the tap.
    driver->RunFor(0.1);
    EXPECT_EQ(lineDone.count, 1);
    ASSERT_TRUE(driver->Settle());
    // Counted again after settling, because a second finish from the other bomb could come late.
    EXPECT_EQ(lineDone.count, 1);
}

TEST_F(BlastTest, CornerCircleBombWaitsItsFuseThenClearsItsNeighbours) {
    // A corner has three neighbours, 1, 5 and 6; the rest of the circle falls off the board.
    StartWith("C 3 . . .  4 . . . .  . . . . .  . . . . .  . . . . 2");
    Counter<> done(GameDrawManager::eventGameMapBombCirFinish());
    const int combo = rules()->mCombCount();
    driver->Tap(0);
    EXPECT_FALSE(cell(0)->mBlockTile->gameObject()->activeSelf()) << "the bomb hides behind its effect";
    // The checks at 1.7 and 1.9 s enclose the moment of the blast. The finish comes later still,
    // after the effect has died down.
    driver->RunFor(1.7);
    EXPECT_NE(at(1), nullptr);
    driver->RunFor(0.2);
    EXPECT_EQ(at(0), nullptr);
    EXPECT_EQ(at(1), nullptr);
    EXPECT_EQ(at(5), nullptr);
    EXPECT_EQ(done.count, 0);
    driver->RunFor(1.0);
    EXPECT_EQ(done.count, 1);
    EXPECT_EQ(rules()->mCombCount(), combo);
    // An exact total, so the score must have started at 0 and the bomb itself adds nothing.
    EXPECT_EQ(PlayerData::Instance()->mScore(), 3 + 4);
}

TEST_F(BlastTest, BlastOverALinkedBlockLeavesItsPartnerAloneWithTheArmClosed) {
    // Cell 11 is next to the bomb and linked to 10, which is two cells away. The blast must take
    // 11 and open the link from both sides, leaving 10 with no link bits and no drawn arm.
    StartWith("1 . . . .  . . . . .  3r 2l C . .  . . . . .  . . . . .");
    EXPECT_TRUE(cell(10)->mBlockTile->DirRight());
    driver->Tap(12);
    driver->RunFor(1.9);
    EXPECT_EQ(at(11), nullptr);
    ASSERT_NE(at(10), nullptr);
    EXPECT_EQ(at(10)->mDir, 0);
    EXPECT_FALSE(cell(10)->mBlockTile->DirRight());
    ASSERT_TRUE(driver->Settle());
}

TEST_F(BlastTest, ReviveBlastsAnInnerCellOnceAndIsNotOfferedAgain) {
    // A full board without a group or a bomb: the player's turn finds no move.
    StartWith("1 2 3 4 1  3 4 1 2 3  1 2 3 4 1  3 4 1 2 3  1 2 3 4 1");
    // Starts the player's turn directly, which is where the rules look for a possible move and end
    // the game if there is none.
    rules()->OnRoundMe();
    ASSERT_EQ(log.Count(MessageID::GAME_OVER), 1);
    EXPECT_EQ(rules()->mGameState(), GamePlayState::GameOver);
    EXPECT_FALSE(rules()->isCanInput());
    EXPECT_TRUE(board()->CanRevive());

    rules()->ReviveGame();
    ASSERT_EQ(log.Count(MessageID::GAME_RESUMEINIT_REVIVE), 1);
    // Read before any time runs, while the revive message is still the last in the log; its first
    // value is the cell to blast.
    const int centre = std::any_cast<int>(log.entries.back().content[0]);
    EXPECT_FALSE(board()->CanRevive());
    EXPECT_EQ(at(centre)->mType, BlcokType::UltimateBomb);
    ASSERT_TRUE(driver->Settle());
    // Holds for an inner cell only: with centre 12 it covers 6 to 8, 11 to 13 and 16 to 18, while
    // at an edge the same sums would leave the board or wrap into another row.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(at(centre + dx + 5 * dy), nullptr) << "around " << centre;
    EXPECT_TRUE(rules()->isCanInput()) << "the board is not empty, so the player moves";
    EXPECT_EQ(rules()->mGameState(), GamePlayState::Playing) << "the revived game is in play again";
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0);

    PlayerData::Instance()->SaveData();
    // The used revive has to survive a save and a new start, or restarting would offer it again.
    Relaunch();
    EXPECT_FALSE(board()->GetRevive());
}

TEST_F(BlastTest, ReviveOnAnEmptyCellPlacesABlockAndBlastsIt) {
    StartWith("1 . . . .  . 2 . . .  . . . . .  . . . . .  . . . . 3");
    // Sent straight to the board, so the test picks the cell rather than the rules. Cell 6 touches
    // 12 diagonally and is cleared; cell 0 is two away and stays.
    MessageCenter::Instance()->SendNotification(MessageID::GAME_RESUMEINIT_REVIVE, {12});
    ASSERT_NE(at(12), nullptr);
    EXPECT_EQ(at(12)->mType, BlcokType::UltimateBomb);
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(at(12), nullptr);
    EXPECT_EQ(at(6), nullptr);
    EXPECT_NE(at(0), nullptr);
}

TEST_F(BlastTest, ANewGameEndsTheBlastsOfTheOldBoard) {
    // A restart while a tapped circle bomb builds up, or while it dies down and the line bomb it caught waits
    // out its quiet time: the new board keeps its deal, the old chain reports nothing, and the first blast of
    // the new game reports its end once.
    for (const double restartAfter : {0.5, 2.1}) {
        // At 0.5 s the circle bomb is still on its fuse; at 2.1 s it has gone off and the line
        // bomb at 13 is part of the chain.
        StartWith(". 2 . . .  . . . . .  . . C H .  . . . . .  . . . . 3");
        Counter<> circleDone(GameDrawManager::eventGameMapBombCirFinish());
        Counter<> lineDone(GameDrawManager::eventGameMapBombDirFinish());
        driver->Tap(12);
        driver->RunFor(restartAfter);
        ASSERT_GT(GameDrawManager::OnAnimation(), 0);
        rules()->ResetGame(0, 0);
        // Taken right after the deal, before a frame runs, so that a late blast of the old chain
        // shows as a difference.
        const auto dealt = Texts();
        ASSERT_TRUE(driver->Settle()) << "restart after " << restartAfter;
        // Longer than a fuse and its dying down together, about 2.85 s, so a leftover of the old
        // chain would have shown by then.
        driver->RunFor(3);
        EXPECT_EQ(Texts(), dealt) << "restart after " << restartAfter << ": the old blasts leave the new board alone";
        EXPECT_EQ(circleDone.count + lineDone.count, 0) << "restart after " << restartAfter;
        EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << "restart after " << restartAfter << ": no turn from the old chain";
        EXPECT_EQ(GameDrawManager::OnAnimation(), 0) << "restart after " << restartAfter;
        EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "restart after " << restartAfter;

        Place("1 . . . .  . . . . .  . . C . .  . . . . .  . . . . 3");
        driver->Tap(12);
        ASSERT_TRUE(driver->Settle()) << "restart after " << restartAfter;
        // The counters have run since before the restart, so 1 means nothing from the old chain
        // and one finish from the new.
        EXPECT_EQ(circleDone.count, 1) << "restart after " << restartAfter << ": the new chain's end is not swallowed";
        EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "restart after " << restartAfter;
        // The test framework calls these once around the whole test, so the loop does it by hand
        // for a new game in each pass. The last SetUp() is matched by the framework's own
        // TearDown().
        TearDown();
        SetUp();
    }
}

TEST_F(BlastTest, ABlastStoppedHalfWayLeavesItsChainSoTheNextChainReportsItsEnd) {
    // The board view is switched off in the middle of a circle blast and on again, with no new board between:
    // the stopped blast counts in no chain any more, so the chain of the next blast reports its end once.
    StartWith(". . . . .  . . . . .  . . C 1 .  . . . . .  . . . . 3");
    Counter<> circleDone(GameDrawManager::eventGameMapBombCirFinish());
    driver->Tap(12);
    // The message is kept so that the same blast can be started again once the board view is back
    // on.
    const auto blasts = log.Composes(MessageID::GAME_COMPOSE_BOMBCIR);
    ASSERT_EQ(blasts.size(), 1u);
    driver->Frames(2);
    board()->gameObject()->SetActive(false);
    driver->Frames(1);
    board()->gameObject()->SetActive(true);
    EXPECT_EQ(circleDone.count, 0) << "a stopped blast reports nothing";

    // If the stopped blast still counted in its chain, the new one would wait for it and report no
    // finish.
    MessageCenter::Instance()->SendNotification(MessageID::GAME_COMPOSE_BOMBCIR, {blasts[0]});
    EXPECT_TRUE(driver->Settle()) << "the game goes on";
    EXPECT_EQ(circleDone.count, 1);
}

TEST_F(BlastTest, ASequenceStoppedHalfWayGivesInputBack) {
    // The board view's object is switched off in the middle of a sequence, which stops it: the count of
    // running sequences drops at once, and the next game finds nothing left of it on the board.
    struct Case {
        const char* name;
        const char* board;
        std::function<void()> start;
    };
    // The merge drops the 2 from cell 10 beside those in 0 and 1, making three in a row. In the
    // third case the 1 goes to cell 6 without forming a group, which hands the turn to the
    // opponent.
    const Case cases[] = {
        {"a circle blast", ". . . . .  . . . . .  . . C 1 .  . . . . .  . . . . 3", [this] { driver->Tap(12); }},
        {"a merge", "2 2 . . .  . . . . .  2 . . . .  . . . . .  . . . . 1", [this] { driver->Drag(10, 2); driver->RunFor(0.2); }},
        {"the opponent's piece", "1 . . . .  . . . . .  . . . . .  . . . . .  . . . . 3", [this] { driver->Drag(0, 6); driver->RunFor(0.2); }},
        {"a break-link sweep", "1r 2l . . .  . . . . .  . . . . .  . . . . .  . . . . 3",
         [this] { rules()->OnUseProp(GamePropType::Direction, 12); }},
    };
    for (const Case& c : cases) {
        StartWith(c.board);
        c.start();
        driver->Frames(2);
        // Exactly one sequence must be running, or the drop to 0 below would not show that
        // switching the view off stopped it.
        ASSERT_EQ(GameDrawManager::OnAnimation(), 1) << c.name << " is under way";
        board()->gameObject()->SetActive(false);
        driver->Frames(1);
        EXPECT_EQ(GameDrawManager::OnAnimation(), 0) << c.name << ": the stopped sequence no longer counts";
        board()->gameObject()->SetActive(true);
        rules()->ResetGame(0, 0);
        ASSERT_TRUE(driver->Settle()) << c.name;
        driver->RunFor(1);
        // After the new deal, what the cells show must agree with the board again, with nothing
        // left half drawn by the stopped sequence.
        EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << c.name;
        TearDown();
        SetUp();
    }
}

}  // namespace
