/*
 * Checks that a board written to the preference store comes back the same after a quit, even one
 * in the middle of an animation. Each cell has its own key and the text "level,type,link bits",
 * with 8 for right, 4 for left, 2 for the block below and 1 for the block above. The quit tests
 * start a merge or sweep, call Relaunch while it is under way, then EnterGame and Settle, and look
 * at how the turn ended. Notification counts start again at Relaunch, so later checks see only
 * what the resumed game did.
 */
#include "engine/KeyValueStore.h"
#include "tests/board/BoardFixture.h"

namespace {

std::string Key(int index) { return "Map_EndlessGame_index" + std::to_string(index); }

class SaveResumeTest : public BoardTest {};

TEST_F(SaveResumeTest, BoardIsSavedPerCellAndComesBackLinked) {
    StartWith("2r 2l . . .  V . . . .  . . . . .  . . . . .  . . . . .");
    const int commits = engine::PlayerPrefs::Store().commits();
    PlayerData::Instance()->SaveData();
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1) << "one transaction per save";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(0)), "2,1,8");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(1)), "2,1,4");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(5)), "0,3,0");
    // The fallback "x" would come back if the empty cell had no entry in the store at all.
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(24), "x"), "");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Map_EndlessGame_Revive", -1), 1);

    Relaunch();
    rules()->EnterGame();
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(log.Count(MessageID::GAME_RESUMEINIT_BLCOK), 1);
    EXPECT_EQ(Texts()[0], "2,1,8");
    EXPECT_EQ(Texts()[1], "2,1,4");
    EXPECT_EQ(Texts()[5], "0,3,0");
    EXPECT_TRUE(cell(0)->mBlockTile->DirRight()) << "the left block draws the link";
    EXPECT_FALSE(cell(1)->mBlockTile->DirRight());
    EXPECT_TRUE(rules()->isCanInput());
}

TEST_F(SaveResumeTest, ImpossibleSavedCellsAreRepairedOrDroppedWithALogLine) {
    struct Case {
        std::vector<std::pair<int, std::string>> saved;
        // The order is by cell index, not the order in which the case saved its cells.
        std::vector<std::string> restored;  // index:text of every restored cell, in order
        int logLines;
    };
    // A link survives only if it is a single bit and the neighbour points back. In the sixth case
    // 6 is left and below at once (4 + 2), so cell 1 loses its link, and cell 0 then loses its own
    // for want of a partner: two log lines. Cells 4 and 20 point off the right and bottom edges.
    // In the last case 2 and 7 point at each other, so 12, which points up at 7, is the one
    // repaired. Cells with an impossible level or type are dropped altogether.
    const Case cases[] = {
        {{{0, "3,1,0"}, {1, "0,3,0"}, {2, "5,2,0"}}, {"0:3,1,0", "1:0,3,0", "2:5,2,0"}, 0},
        {{{0, "3,9,0"}, {1, "3,0,0"}, {2, "-1,1,0"}, {3, "300,1,0"}, {4, "0,1,0"}}, {}, 5},
        {{{0, "a,1,0"}, {1, "3,1"}, {2, "3,1,0,7"}, {3, ""}, {4, "0"}}, {}, 3},
        {{{0, "2,1,8"}, {1, "2,1,4"}}, {"0:2,1,8", "1:2,1,4"}, 0},
        {{{0, "2,1,8"}, {1, "2,1,0"}}, {"0:2,1,0", "1:2,1,0"}, 1},
        {{{0, "2,1,8"}, {1, "2,1,6"}}, {"0:2,1,0", "1:2,1,0"}, 2},
        {{{4, "2,1,8"}, {20, "2,1,2"}}, {"4:2,1,0", "20:2,1,0"}, 2},
        {{{7, "2,1,1"}, {2, "2,1,2"}, {12, "2,1,1"}}, {"2:2,1,2", "7:2,1,1", "12:2,1,0"}, 1},
    };
    for (const Case& c : cases) {
        // All 25 cells are blanked first, or blocks saved by the previous case would turn up in
        // this one.
        for (int i = 0; i < 25; ++i) engine::PlayerPrefs::SetString(Key(i), "");
        for (const auto& [index, text] : c.saved) engine::PlayerPrefs::SetString(Key(index), text);
        // Cleared before GetMapData runs, so the count below holds just the lines logged while
        // reading this case.
        errors.clear();
        std::vector<std::string> restored;
        for (const GenerateData& block : board()->GetMapData(25))
            restored.push_back(std::to_string(block.index) + ":" + std::to_string(block.mBlcokInfo.mLevel) + "," +
                               std::to_string(static_cast<int>(block.mBlcokInfo.mType)) + "," + std::to_string(block.mBlcokInfo.mDir));
        const std::string first = c.saved.front().second;
        EXPECT_EQ(restored, c.restored) << "first saved cell " << first;
        EXPECT_EQ(static_cast<int>(errors.size()), c.logLines) << "first saved cell " << first;
    }
}

TEST_F(SaveResumeTest, QuitDuringAnAutomaticMergeResumesTheChainAsAutomatic) {
    // The opponent's piece landed on 2: 1s on 0, 1 and 2 merge into a 2, which then takes the 2s on 7 and 12.
    StartWith("1 1 1 . .  . . 2 . .  . . 2 . .  . . . . .  . . . . 4");
    rules()->SetmCombCount(3);
    // Reports a landed piece directly, which starts the chain as an automatic one without playing
    // a move first.
    rules()->OnGenerateBlockFinish(2);
    driver->Frames(3);
    ASSERT_EQ(log.Count(MessageID::GAME_AUTO_COMPOSE_BLOCKWIN), 1);
    ASSERT_GT(GameDrawManager::OnAnimation(), 0) << "quit in the middle of the merge";
    // The first merge has already been scored when the quit comes, so the relaunched game must
    // show the same score before it resumes.
    const int score = PlayerData::Instance()->mScore();

    Relaunch();
    EXPECT_EQ(PlayerData::Instance()->mScore(), score);
    rules()->EnterGame();
    ASSERT_TRUE(driver->Settle());
    // Only the second merge is left for the resumed game: the 2 on cell 2 takes the 2s on 7 and 12
    // and becomes a 3. The combo started at 3, the merge before the quit made it 4, and this one
    // makes it 5.
    const auto merges = log.Composes(MessageID::GAME_AUTO_COMPOSE_BLOCKWIN);
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_EQ(merges[0].mTargetIndex, 2);
    EXPECT_EQ(merges[0].mBlockLv, 3);
    EXPECT_EQ(merges[0].mCombCount, 5) << "the combo counter goes on from before the quit";
    // A chain resumed as the player's would send this message instead and then give the opponent a
    // turn.
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BLOCKWIN), 0);
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << "an automatic chain hands straight to the player";
    EXPECT_EQ(Texts()[2], "3,1,0");
    EXPECT_EQ(Texts()[24], "4,1,0");
    EXPECT_TRUE(rules()->isCanInput());
    EXPECT_EQ(rules()->isAuto, 0);
}

TEST_F(SaveResumeTest, QuitDuringAPlayerMergeFinishesTheChainThenTheOpponentMoves) {
    StartWith("1 1 . . .  . . . . .  1 . . . .  . . . . .  . . . . 4");
    rules()->SetmCombCount(2);
    // The dragged 1 lands next to the 1s on 0 and 1, and the three merge into a 2 on cell 2. The
    // quit comes during that merge, leaving nothing more to merge but the opponent's move still
    // owed.
    driver->Drag(10, 2);
    driver->Frames(8);
    ASSERT_EQ(log.Count(MessageID::GAME_COMPOSE_BLOCKWIN), 1);
    ASSERT_GT(GameDrawManager::OnAnimation(), 0);

    Relaunch();
    rules()->EnterGame();
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(Texts()[2], "2,1,0");
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BLOCKWIN), 0);
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1);
    EXPECT_EQ(rules()->mCombCount(), 0) << "no further merge after the launch resets the combo";
}

TEST_F(SaveResumeTest, QuitDuringTheBreakLinkSweepSavesEachPairWholeOrUnlinked) {
    // The sweep breaks cell 0's link at once; its partner on cell 1 keeps its bit until the sweep reaches it.
    StartWith("1r 2l . . .  . . . . .  . . 3 . .  . . . 1b .  . . . 2f .");
    // Called directly, without the aim and tap, so the state checked next is the one right after
    // the first break.
    rules()->OnUseProp(GamePropType::Direction, 12);
    ASSERT_EQ(at(0)->mDir, 0);
    ASSERT_EQ(at(1)->mDir, Grid::Bit(BlockDir::Left));

    Relaunch();
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(0)), "1,1,0");
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(1)), "2,1,0") << "a link whose partner broke is saved broken";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(18)), "1,1,2") << "a pair the sweep had not reached stays linked";
    EXPECT_EQ(engine::PlayerPrefs::GetString(Key(23)), "2,1,1");
    errors.clear();
    rules()->EnterGame();
    ASSERT_TRUE(driver->Settle());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << "the saved board needs no repair: " << errors.front();
    EXPECT_EQ(Texts()[1], "2,1,0");
    EXPECT_EQ(Texts()[18], "1,1,2");
    EXPECT_TRUE(rules()->isCanInput());
}

}  // namespace
