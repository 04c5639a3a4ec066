/*
 * Plays the two aimed props on a 5 x 5 board from the player's tap to the rules' answer. Aim sets
 * the HUD's flags, a driver tap makes the board report a cell, and the handler in
 * log.onNotification passes that cell to the rules. The tests then read blocks, score and
 * notification counts, either in mid-animation or after Settle has run the board to rest. Cells
 * are numbered row by row from 0, so 12 is the centre. StartWith has to come first, since the taps
 * and checks work on the board it lays out.
 */
#include "board/FingerItem.h"
#include "engine/Animator.h"
#include "rules/GameData.h"
#include "tests/board/BoardFixture.h"

namespace {

// Link bits as mDir holds them: 4 points at the left neighbour, 1 at the block above.
constexpr int kLeft = 4, kFront = 1;

class PropTest : public BoardTest {
protected:
    // The HUD's part: the player aims a prop, and the tapped cell it reports is handed to the rules.
    void Aim(GamePropType type) {
        EndlessGameUI::IsUsingProp() = true;
        EndlessGameUI::ChoosePropType() = type;
        log.onNotification = [this](std::uint32_t id, const MessageContent& content) {
            if (id != MessageID::UI_PROP_USE) return;
            // Read the type before the reset below, which overwrites it with Count; the rules
            // would otherwise be given no real prop.
            const GamePropType aimed = EndlessGameUI::ChoosePropType();
            EndlessGameUI::IsUsingProp() = false;
            EndlessGameUI::ChoosePropType() = GamePropType::Count;
            rules()->OnUseProp(aimed, std::any_cast<int>(content[0]));
        };
    }
};

TEST_F(PropTest, MergeNumberGathersEveryEqualBlockIntoTheTappedCell) {
    // The 2s stand on 0, 12 and 24. The one on 24 is linked to the 1 above it on 19, so taking it
    // away must also clear the link bit of 19.
    StartWith("2 . . . .  . 1 . . .  . . 2 . .  . . . 3 1b  . . . . 2f");
    Aim(GamePropType::Number);
    driver->Tap(12);
    ASSERT_EQ(log.Count(MessageID::GAME_USE_PROP), 1);
    // The copies fly to the tapped cell trailing.
    std::vector<BlockTile*> copies;
    GameData::Instance()->ComposeParent->GetComponentsInChildren(copies);
    int trailing = 0;
    for (BlockTile* copy : copies) trailing += copy->Trail->activeSelf() ? 1 : 0;
    EXPECT_EQ(trailing, 2);
    std::vector<std::string> after;
    // This replaces the handler Aim installed, which has done its work by now. Only the first
    // merge is kept, because later steps of the chain and the new block would change the board
    // again.
    log.onNotification = [&](std::uint32_t id, const MessageContent&) {
        if (id == MessageID::GAME_MERGE_COMPOSE && after.empty()) after = Texts();
    };
    ASSERT_TRUE(driver->Settle());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after[12], "3,1,0");
    EXPECT_EQ(after[0], "");
    EXPECT_EQ(after[24], "");
    EXPECT_EQ(after[19], "1,1,0") << "the consumed block's partner is unlinked";
    EXPECT_EQ(after[18], "3,1,0");
    // 2 x (1 + 3 - 1) x 10 for the gathered three, then the chain goes on as after a move.
    EXPECT_EQ(PlayerData::Instance()->mScore(), 60);
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1);
}

TEST_F(PropTest, MergeNumberAimIgnoresEmptyCellsAndShakesBombs) {
    StartWith("1 . . . .  . . . . .  . . C . .  . . . . .  . . . . .");
    Aim(GamePropType::Number);
    driver->Tap(6);
    driver->Tap(12);
    // No cell is reported for either tap, so Aim's handler does not get as far as OnUseProp and
    // the aim stays on.
    EXPECT_EQ(log.Count(MessageID::UI_PROP_USE), 0);
    EXPECT_EQ(cell(12)->mBlockTile->BoxAni->currentState(), "Shake");
    EXPECT_EQ(log.Count(MessageID::GAME_COMPOSE_BOMBCIR), 0) << "a tap while aiming sets nothing off";
}

TEST_F(PropTest, BreakLinkSweepsTheDiagonalsAndGivesTheTurnBack) {
    StartWith("1r 2l . . .  . . . . .  . . 3 . .  . . . 1b .  . . . 2f .");
    Aim(GamePropType::Direction);
    const double start = engine::Time::time();
    driver->Tap(12);
    ASSERT_EQ(log.Count(MessageID::GAME_USE_PROP), 1);
    EXPECT_FALSE(rules()->isCanInput());
    EXPECT_EQ(at(0)->mDir, 0) << "the first diagonal breaks at once";
    EXPECT_EQ(at(1)->mDir, kLeft) << "cell 1 keeps its bit until the sweep reaches it";
    // One interval is 0.5 s, so the sweep has just reached cell 1 on the second diagonal, while
    // cell 23, far down the board, is still linked. The whole sweep takes 9 intervals: 9 x 0.5 =
    // 4.5 s.
    driver->RunFor(0.5);
    EXPECT_EQ(at(1)->mDir, 0);
    EXPECT_EQ(at(23)->mDir, kFront);
    ASSERT_TRUE(driver->Settle());
    // Diagonals 0, 1, 4, 6 and 7 hold blocks: 1 + 2 + 3 + 2 + 1 intervals from their first block on.
    EXPECT_NEAR(engine::Time::time() - start, 4.5, 0.11);
    for (int i : {0, 1, 12, 18, 23}) {
        EXPECT_EQ(at(i)->mDir, 0) << "cell " << i;
        EXPECT_EQ(cell(i)->mBlockTile->BoxAni->currentState(), "BigSmall") << "cell " << i;
    }
    EXPECT_TRUE(rules()->isCanInput());
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << "breaking links is a free action";
}

TEST_F(PropTest, BreakLinkOnABoardWithoutBlocksEndsAtOnce) {
    StartWith(". . . . .  . . . . .  . . . . .  . . . . .  . . . . .");
    Aim(GamePropType::Direction);
    driver->Tap(12);
    ASSERT_EQ(log.Count(MessageID::GAME_USE_PROP), 1);
    // Without a block there is no diagonal to start from, so nothing is left animating and input
    // is on without a Settle.
    EXPECT_EQ(GameDrawManager::OnAnimation(), 0);
    EXPECT_TRUE(rules()->isCanInput());
}

TEST_F(PropTest, BreakEffectsShowWhereLinksBreakAndGoAway) {
    // The pair 0-1 and the pair 18-23: each link is drawn by its left or upper block, which shows the break.
    StartWith("1r 2l . . .  . . . . .  . . 3 . .  . . . 1b .  . . . 2f .");
    Aim(GamePropType::Direction);
    driver->Tap(12);
    // Checked straight after the tap, because the break effect is gone again by the time the board
    // has settled.
    EXPECT_TRUE(cell(0)->mBlockTile->DirRightBreak->activeSelf()) << "the first diagonal breaks at once";
    ASSERT_TRUE(driver->Settle());
    for (int i : {0, 1, 12, 18, 23}) {
        EXPECT_FALSE(cell(i)->mBlockTile->DirRightBreak->activeSelf()) << "cell " << i;
        EXPECT_FALSE(cell(i)->mBlockTile->DirBackBreak->activeSelf()) << "cell " << i;
    }
}

TEST_F(PropTest, MergeNumberOnACellWithoutABlockIsRefusedAndTheTurnStays) {
    // Aimed at an empty cell, past the last cell or before the first: nothing is played and input stays on.
    for (int aimed : {6, 25, -1}) {
        StartWith("2 . . . .  . . . . .  . . 2 . .  . . . . .  . . . . .");
        rules()->OnUseProp(GamePropType::Number, aimed);
        EXPECT_EQ(log.Count(MessageID::GAME_USE_PROP), 0) << "cell " << aimed;
        EXPECT_TRUE(rules()->isCanInput()) << "cell " << aimed;
        // Moving the block from 0 to 1 shows the turn was really kept: the move is accepted and
        // then leads to exactly one generated block.
        driver->Drag(0, 1);
        ASSERT_TRUE(driver->Settle()) << "cell " << aimed;
        EXPECT_NE(at(1), nullptr) << "cell " << aimed << ": the player still moves";
        EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "cell " << aimed;
        // Gives the next aimed cell a fresh fixture with its counts at zero. The framework's own
        // SetUp and TearDown around the test body still pair up with these two calls.
        TearDown();
        SetUp();
    }
}

TEST_F(PropTest, BreakLinkGivesTheTurnBackSavedSoAKillLosesNothingOfIt) {
    StartWith("1r 2l . . .  . . . . .  . . 3 . .  . . . . .  . . . . .");
    Aim(GamePropType::Direction);
    driver->Tap(12);
    // Taken after the tap, so that commits made by starting the board or using the prop do not
    // count; the sweep's end must add exactly one.
    const int commits = engine::PlayerPrefs::Store().commits();
    ASSERT_TRUE(driver->Settle());
    ASSERT_TRUE(rules()->isCanInput());
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1) << "the player's turn begins with a save";
    EXPECT_FALSE(engine::PlayerPrefs::Store().dirty());
    EXPECT_EQ(engine::PlayerPrefs::GetString("Map_EndlessGame_index0"), "1,1,0");
    EXPECT_EQ(engine::PlayerPrefs::GetString("Map_EndlessGame_index1"), "2,1,0");
}

}  // namespace
