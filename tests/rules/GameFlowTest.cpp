// Turns, merge chains, bombs, props and the game's end with the real board view, headless.
#include <gtest/gtest.h>

#include <map>

#include "ui/EndlessGameUI/EndlessGameUI.h"
#include "tests/rules/GameHarness.h"

namespace {

// A full board where no two neighbours are equal (levels 6 to 9), with some cells replaced.
std::string Board(const std::map<int, std::string>& cells) {
    // The filler level is 6 + (column + 2 * row) % 4. A step to the right changes it by 1 and a
    // step down by 2, modulo 4, so neighbours always differ: row 0 reads 6 7 8 9 6 and row 1 reads
    // 8 9 6 7 8. Replaced cells are not covered by this; the caller has to keep them from
    // matching.
    std::string text;
    for (int i = 0; i < 25; ++i) {
        const auto found = cells.find(i);
        text += found != cells.end() ? found->second : std::to_string(6 + (i % 5 + 2 * (i / 5)) % 4);
        text += ' ';
    }
    return text;
}

const char* const kEmpty =
    ".  .  .  .  . "
    ".  .  .  .  . "
    ".  .  .  .  . "
    ".  .  .  .  . "
    ".  .  .  .  . ";

class GameFlow : public testing::Test {
protected:
    GameFlow() : game(testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    // The end of the player's drag as the drag controller reports it: the records stand on their new cells.
    void Move(const std::string& boardAfterDrop, int to) {
        // Skips the drag itself: the board is written as it looks after the drop, then the event
        // that follows a finished move is raised for the target cell. No check of whether the move
        // was legal takes place here.
        game.SetBoard(boardAfterDrop.c_str());
        GameBlockOperation::eventOperationMoveEnd().Invoke(to);
    }
    // Every link bit has its partner, no sequence runs, and input is back unless the game is over.
    void ExpectConsistent() {
        // Meant for a board at rest, so call it after the game has run until idle; in the middle
        // of a chain the animation count or the input lock would fail it.
        MapsInfo board{};
        for (int i = 0; i < 25; ++i) board[i] = GameHarness::Cell(i);
        EXPECT_EQ(TextBoard::LinkFault(board), "") << GameHarness::Text();
        EXPECT_EQ(GameDrawManager::OnAnimation(), 0);
        if (GameHarness::Logic()->mGameState() != GamePlayState::GameOver) {
            EXPECT_TRUE(GameHarness::Logic()->isCanInput());
        }
    }

    GameHarness game;
};

TEST_F(GameFlow, NewGameDealsTheOpeningBoardAndHandsOverToThePlayer) {
    game.Launch();
    GameLogic* logic = GameHarness::Logic();
    EXPECT_EQ(logic->mGameState(), GamePlayState::Playing);
    EXPECT_TRUE(logic->isCanInput());
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1);
    EXPECT_EQ(logic->mCombCount(), 0);
    int blocks = 0;
    for (int i = 0; i < 25; ++i) blocks += GameHarness::Cell(i) != nullptr;
    EXPECT_GE(blocks, 4);
    EXPECT_LE(blocks, 7);
    EXPECT_EQ(logic->mGameProp.GetPropNum(GamePropType::Number), GameData::Instance()->PropBaseNum);
    ExpectConsistent();
}

TEST_F(GameFlow, ChainOfMergesIntoACircleBombKeepsCountingTheCombo) {
    game.Launch();
    // Traced by cells: the 3s on 11, 12 and 13 become a 4 on 12, which then stands between the 4s
    // on 7 and 17. That second merge leaves a circle bomb of level 5 on 12.
    Move(". . . . .   . . 4 . .   . 3 3 3 .   . . 4 . .   . . . . .", 12);
    ASSERT_TRUE(game.RunUntilIdle());

    const std::vector<Posted> merges = game.recorder.Of(MessageID::GAME_COMPOSE_BLOCKWIN);
    ASSERT_EQ(merges.size(), 2u);
    // The target comes first in the list and the other cells follow in ascending order, so these
    // comparisons depend on the order too.
    EXPECT_EQ(merges[0].compose->mComposeIndexs, (std::vector<int>{12, 11, 13}));
    EXPECT_EQ(merges[0].compose->mTargetIndex, 12);
    EXPECT_EQ(merges[0].compose->mBlcokType, BlcokType::Common);
    EXPECT_EQ(merges[0].compose->mBlockLv, 4);
    EXPECT_EQ(merges[0].compose->mCombCount, 1);
    EXPECT_EQ(merges[1].compose->mComposeIndexs, (std::vector<int>{12, 7, 17}));
    EXPECT_EQ(merges[1].compose->mBlcokType, BlcokType::BombCir);
    EXPECT_EQ(merges[1].compose->mBlockLv, 5);
    EXPECT_EQ(merges[1].compose->mCombCount, 2);

    // The chain ends before the opponent's turn: the board holds just the circle bomb.
    const std::vector<Posted> ends = game.recorder.Of(MessageID::GAME_MERGE_COMPOSE);
    // The first of these posts belongs to the player's move. Later ones may follow from the
    // opponent's turn, so only entry 0 has a predictable board and combo.
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0].board, GameHarness::Text(". . . . .  . . . . .  . . C . .  . . . . .  . . . . ."));
    EXPECT_EQ(ends[0].comb, 2);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 1u) << "then one opponent piece";
    EXPECT_GE(GameHarness::Logic()->mCombCount(), 2) << "the opponent's automatic merges never reset it";
    EXPECT_GT(PlayerData::Instance()->mScore(), 0);
    ExpectConsistent();
}

TEST_F(GameFlow, AMoveWithoutAMergeResetsTheCombo) {
    game.Launch();
    // Starts from a combo other than 0, so that the 0 expected below can only come from a reset.
    GameHarness::Logic()->SetmCombCount(6);
    // The 1 on cell 0 has no equal on the board, and four cells stay empty so that the opponent's
    // piece does not fill it and end the game.
    Move(Board({{12, "."}, {0, "1"}, {24, "."}, {23, "."}, {22, "."}}), 0);
    ASSERT_TRUE(game.RunUntilIdle());
    const std::vector<Posted> ends = game.recorder.Of(MessageID::GAME_MERGE_COMPOSE);
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends[0].comb, 0);
    EXPECT_TRUE(game.recorder.Of(MessageID::GAME_COMPOSE_BLOCKWIN).empty());
    ExpectConsistent();
}

TEST_F(GameFlow, MovedPairMergesOnItsLowerLevelBlockFirst) {
    game.Launch();
    // A pair (level 3 linked right, level 2) dropped on 16-17: both of its blocks could start a group,
    // and the level-2 block on 17 is examined first.
    Move(". . . . .   . . . . .   . 3 2 . .   . 3r 2l . .   . 3 2 . .", 17);
    ASSERT_TRUE(game.RunUntilIdle());
    const std::vector<Posted> merges = game.recorder.Of(MessageID::GAME_COMPOSE_BLOCKWIN);
    // A lower bound, because the opponent's piece may set off further merges; the first two are
    // fixed by the board. The 2s on 12, 17 and 22 make a 3 on 17, and the 3s on 11, 16 and 21 then
    // have their turn.
    ASSERT_GE(merges.size(), 2u);
    EXPECT_EQ(merges[0].compose->mTargetIndex, 17);
    EXPECT_EQ(merges[0].compose->mBlockLv, 3);
    // Now 16 (3, unlinked by the merge) and 17 (3) stand with 11 and 21: the next group is examined from 16.
    EXPECT_EQ(merges[1].compose->mTargetIndex, 16);
    ExpectConsistent();
}

TEST_F(GameFlow, LineBombCatchesACircleBomb) {
    game.Launch();
    game.SetBoard(". . 1 . .   . . 2 . .   H . C . 1   . . 3 . .   . . . . .");
    GameHarness::Logic()->SetmCombCount(0);
    GameHarness::Logic()->OnUseDirBomb(10, BlcokType::BombHor);
    ASSERT_TRUE(game.RunUntilIdle());

    const std::vector<Posted> lines = game.recorder.Of(MessageID::GAME_COMPOSE_BOMBDIR);
    ASSERT_EQ(lines.size(), 1u);
    // The blast lists just the occupied cells of the row, 10 to 14; the empty 11 and 13 are left
    // out.
    EXPECT_EQ(lines[0].compose->mComposeIndexs, (std::vector<int>{10, 12, 14}));
    EXPECT_EQ(lines[0].compose->mCombCount, 1) << "a line blast counts in the combo";
    const std::vector<Posted> circles = game.recorder.Of(MessageID::GAME_AUTO_COMPOSE_BOMBCIR);
    ASSERT_EQ(circles.size(), 1u) << "the circle bomb in the row goes off as an automatic blast";
    EXPECT_EQ(circles[0].compose->mTargetIndex, 12);
    EXPECT_EQ(circles[0].compose->mBlcokType, BlcokType::UltimateBomb);
    EXPECT_EQ(circles[0].compose->mCombCount, 1) << "a circle blast does not count";
    // The blocks on 10 and 14 went with the row, so the circle finds just its own cell and those
    // above and below it.
    EXPECT_EQ(circles[0].compose->mComposeIndexs, (std::vector<int>{12, 7, 17}));
    // Only cell 2, outside both blasts, keeps its block (the opponent's piece lands on empty cells).
    EXPECT_NE(GameHarness::Cell(2), nullptr);
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    ExpectConsistent();
}

TEST_F(GameFlow, CircleBombCatchesALineBomb) {
    game.Launch();
    // The vertical bomb on 13 lies within the circle around 12, while the blocks on 3 and 23 do
    // not; they can be reached only by the column blast that 13 sets off.
    game.SetBoard(". . . 1 .   . . . . .   . . C V .   . . . . .   . . . 2 .");
    GameHarness::Logic()->OnUseUltimateBomb(12, false);
    ASSERT_TRUE(game.RunUntilIdle());
    ASSERT_EQ(game.recorder.Count(MessageID::GAME_COMPOSE_BOMBCIR), 1u);
    const std::vector<Posted> lines = game.recorder.Of(MessageID::GAME_COMPOSE_BOMBDIR);
    ASSERT_EQ(lines.size(), 1u) << "the vertical bomb beside it clears its column";
    EXPECT_EQ(lines[0].compose->mTargetIndex, 13);
    EXPECT_EQ(lines[0].compose->mBlcokType, BlcokType::BombVer);
    ExpectConsistent();
}

TEST_F(GameFlow, MergeNumberPropGathersEqualBlocksAnywhereAndChecksAround) {
    game.Launch();
    game.SetBoard("2 . . . 2   . . 3 . .   . . 2 3 .   . . . . .   . . . . 2");
    GameLogic* logic = GameHarness::Logic();
    // Zeroed so that the prop's own merge has to report combo 1 and the following one combo 2.
    logic->SetmCombCount(0);
    logic->OnUseProp(GamePropType::Number, 12);
    // The lock is set within the call, before any frame runs; otherwise a touch could move a block
    // while the prop is gathering.
    EXPECT_FALSE(logic->isCanInput());
    ASSERT_TRUE(game.RunUntilIdle());

    const std::vector<Posted> props = game.recorder.Of(MessageID::GAME_USE_PROP);
    ASSERT_EQ(props.size(), 1u);
    EXPECT_EQ(props[0].prop, GamePropType::Number);
    EXPECT_EQ(props[0].compose->mComposeIndexs, (std::vector<int>{0, 4, 12, 24}));
    EXPECT_EQ(props[0].compose->mBlockLv, 3);
    EXPECT_EQ(props[0].compose->mBlcokType, BlcokType::Common) << "four blocks, but never a line bomb";
    EXPECT_EQ(props[0].compose->mCombCount, 1);
    // The level-3 block on 12 then merges with 7 and 13.
    const std::vector<Posted> merges = game.recorder.Of(MessageID::GAME_COMPOSE_BLOCKWIN);
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].compose->mComposeIndexs, (std::vector<int>{12, 7, 13}));
    EXPECT_EQ(merges[0].compose->mCombCount, 2);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 1u);
    ExpectConsistent();
}

TEST_F(GameFlow, BreakLinkPropFreesEveryPairAndGivesTheTurnBack) {
    game.Launch();
    // The letter names the side on which the partner sits: r and l join neighbours in a row, f and
    // b two cells above each other. The board holds three pairs and one single block.
    game.SetBoard("1r 1l . . .   . . . 2b .   . . . 2f .   . . . . .   3 . . 4r 4l");
    GameHarness::Logic()->OnUseProp(GamePropType::Direction, 0);
    ASSERT_TRUE(game.RunUntilIdle());
    // The expected layout goes through the same Text formatting as the live board, so spacing does
    // not matter. The equal neighbours stay put, so freeing them starts no merge.
    EXPECT_EQ(GameHarness::Text(), GameHarness::Text("1 1 . . .  . . . 2 .  . . . 2 .  . . . . .  3 . . 4 4"));
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 0u) << "breaking links is a free action";
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
    ExpectConsistent();
}

TEST_F(GameFlow, BreakLinkPropOnAnEmptyBoardGivesInputBackAtOnce) {
    game.Launch();
    game.SetBoard(kEmpty);
    GameHarness::Logic()->OnUseProp(GamePropType::Direction, 3);
    // With no pair to free there is no animation whose end could give the input back, so this case
    // must not leave the lock waiting for one.
    ASSERT_TRUE(game.RunUntilIdle(10));
    EXPECT_TRUE(GameHarness::Logic()->isCanInput());
}

TEST_F(GameFlow, OpponentTurnOnAFullBoardPassesToThePlayer) {
    game.Launch();
    // A full board with one bomb; the merge-number prop on the only level-1 block just raises it.
    game.SetBoard(Board({{0, "1"}, {24, "H"}}).c_str());
    // The level-1 block is the only one of its kind, so the prop gathers just that cell. It
    // becomes a 2 beside a 7 and an 8, which starts no merge and leaves the board full.
    GameHarness::Logic()->OnUseProp(GamePropType::Number, 0);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(GameHarness::Cell(0)->mLevel, 2);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 0u) << "no piece is asked for";
    // The logged text says that there are no empty cells left. It is matched literally, so
    // rewording the message breaks this check.
    EXPECT_TRUE(game.Logged("已经没有空位了"));
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing) << "the bomb can still be tapped";
    ExpectConsistent();
}

TEST_F(GameFlow, FullBoardEndsTheGameAndReviveBlastsTheMiddle) {
    game.Launch();
    // The last empty cell is 24; the opponent's piece fills it, and nothing can merge with levels 6 to 9.
    Move(Board({{24, "."}}), 23);
    ASSERT_TRUE(game.RunUntilIdle());
    GameLogic* logic = GameHarness::Logic();
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_OVER), 1u);
    EXPECT_EQ(logic->mGameState(), GamePlayState::GameOver);
    EXPECT_FALSE(logic->isCanInput());

    logic->ReviveGame();
    ASSERT_TRUE(game.RunUntilIdle());
    const std::vector<Posted> revive = game.recorder.Of(MessageID::GAME_RESUMEINIT_REVIVE);
    ASSERT_EQ(revive.size(), 1u);
    const int cell = revive[0].cells.at(0);
    // The blast needs a cell with neighbours on all sides, which leaves columns and rows 1 to 3.
    // On cell 18 the square reaches the corner 24 without leaving the board.
    EXPECT_GE(cell % 5, 1);
    EXPECT_LE(cell % 5, 3);
    EXPECT_GE(cell / 5, 1);
    EXPECT_LE(cell / 5, 3);
    ASSERT_EQ(game.recorder.Count(MessageID::GAME_AUTO_COMPOSE_BOMBCIR), 1u);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(GameHarness::Cell(cell + dx + 5 * dy), nullptr) << "cell " << cell + dx + 5 * dy;
    EXPECT_TRUE(logic->isCanInput()) << "the player moves again";
    EXPECT_EQ(logic->mGameState(), GamePlayState::Playing) << "the revived game is in play";
    // This one piece is the one that filled the board before the game ended, so the revive added
    // none.
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 1u) << "no opponent turn on a non-empty board";
    ExpectConsistent();

    // A second reward for the same game over finds the game in play and does nothing.
    logic->ReviveGame();
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_RESUMEINIT_REVIVE), 1u);

    // A game saved after a revive is resumed at the next launch, score and board included.
    const std::string board = GameHarness::Text();
    const int score = PlayerData::Instance()->mScore();
    game.Quit();
    game.Relaunch();
    // Still 1: the saved game is continued, and a newly dealt one would have raised the count.
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1);
    EXPECT_EQ(GameHarness::Logic()->mGameState(), GamePlayState::Playing);
    EXPECT_EQ(GameHarness::Text(), board);
    EXPECT_EQ(PlayerData::Instance()->mScore(), score);
    EXPECT_FALSE(GameDrawManager::Instance()->CanRevive()) << "the revive stays spent";
}

TEST_F(GameFlow, ReviveActsOnlyOnAGameThatIsOver) {
    game.Launch();
    const std::string board = GameHarness::Text();
    GameHarness::Logic()->ReviveGame();
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_RESUMEINIT_REVIVE), 0u);
    EXPECT_EQ(GameHarness::Text(), board);
    EXPECT_TRUE(GameDrawManager::Instance()->CanRevive());
}

TEST_F(GameFlow, IdlePlayerGetsOneHintAndTheBoardStaysAsItWas) {
    game.Launch();
    game.SetBoard("2 . . . .   . . . . .   . . . 2 2   . . . . .   . . . . .");
    GameHarness::Logic()->InitHint();
    // Brackets the delay: no hint after 9.5 seconds and one by 10.5. The timer is restarted right
    // before, because the time since launch would otherwise count towards it.
    game.RunFor(9.5);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 0u);
    game.RunFor(1.0);
    ASSERT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 1u);
    // The 2s on 13 and 14 already touch; the hint adds the distant one on 0, which could be moved
    // next to them.
    EXPECT_EQ(game.recorder.Of(MessageID::GAME_HINT__BLOCK)[0].cells, (std::vector<int>{0, 13, 14}));
    EXPECT_TRUE(GameHarness::Logic()->isOpenHint);
    game.RunFor(15);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 1u) << "no second hint while one is shown";
    EXPECT_EQ(GameHarness::Text(), GameHarness::Text("2 . . . .  . . . . .  . . . 2 2  . . . . .  . . . . ."));
}

TEST_F(GameFlow, ReplayStartsTheNextGameFromTheGivenScoreAndTrees) {
    game.Launch();
    GameHarness::Logic()->ResetGame(1234, 56);
    ASSERT_TRUE(game.RunUntilIdle());
    const std::vector<Posted> deals = game.recorder.Of(MessageID::GAME_INIT_GENERATE_BLOCK);
    ASSERT_EQ(deals.size(), 1u);
    EXPECT_EQ(deals[0].cells, (std::vector<int>{1234, 56})) << "start score and tree count travel with the board";
    EXPECT_GE(deals[0].blocks.size(), 4u);
    EXPECT_EQ(PlayerData::Instance()->mScore(), 1234);
    EXPECT_EQ(GameHarness::Logic()->mScore(), 1234);
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 2);
    // Both values are used up by the deal. Left standing, they would give the next game the same
    // head start.
    EXPECT_EQ(GameHarness::Logic()->initScore, 0);
    EXPECT_EQ(GameHarness::Logic()->initTreeNum, 0);
    EXPECT_EQ(GameHarness::Logic()->mCombCount(), 0);
    ExpectConsistent();
}

TEST_F(GameFlow, FinishReportsOnBadCellsAreLoggedAndStopTheChain) {
    game.Launch();
    // On an empty board cells 3 and 4 are valid positions without a block, while 25, 30 and -1 are
    // no positions at all. The reports below cover both kinds.
    game.SetBoard(kEmpty);
    struct BadReport {
        std::function<void()> report;
        const char* line;
    };
    GameLogic* logic = GameHarness::Logic();
    const BadReport reports[] = {
        {[logic] { logic->OnPutComposeFinish(25); }, "Error index = 25"},
        {[logic] { logic->OnPutComposeFinish(3); }, "OnPutComposeFinish Error index = 3"},
        {[logic] { logic->OnAutoComposeFinish(-1); }, "OnAutoComposeFinish Error index = -1"},
        {[logic] { logic->OnAutoComposeFinish(4); }, "OnAutoComposeFinish Error index = 4"},
        {[logic] { logic->OnGenerateBlockFinish(30); }, "Error index = 30"},
    };
    for (const BadReport& bad : reports) {
        // Emptied before each report, so a line logged by an earlier one cannot satisfy the check
        // for this one.
        game.errors.clear();
        bad.report();
        EXPECT_TRUE(game.Logged(bad.line)) << bad.line;
    }
    // A report that slipped through would carry on the turn and show up as an opponent's piece or
    // an ended chain.
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_GENERATE_BLOCK), 0u);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_MERGE_COMPOSE), 0u);
}

TEST_F(GameFlow, NoHintWhileAPropIsAimedOrTheScreenIsTouched) {
    game.Launch();
    game.SetBoard("2 . . . .   . . . . .   . . . 2 2   . . . . .   . . . . .");
    GameHarness::Logic()->InitHint();
    // The function returns a reference to shared state, so it is set back right after the wait;
    // left on, it would block the hint expected at the end.
    EndlessGameUI::IsUsingProp() = true;
    game.RunFor(12);
    EndlessGameUI::IsUsingProp() = false;
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 0u) << "prop-use mode";

    // The timer started over when it ran out; a finger held on the screen keeps restarting it.
    game.PointerDown(0, 900);
    game.RunFor(12);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 0u) << "a touch";
    game.PointerUp(0, 900);
    // Counted from the release: 10.5 seconds without a touch are just past the delay, so exactly
    // one hint has to appear.
    game.RunFor(10.5);
    EXPECT_EQ(game.recorder.Count(MessageID::GAME_HINT__BLOCK), 1u);
}

}  // namespace
