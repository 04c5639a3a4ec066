#include "app/BoardViewCheck.h"
#include "board/FingerItem.h"
#include "engine/Animator.h"
#include "rules/GameData.h"
#include "tests/board/BoardFixture.h"

namespace {

class MergeChainTest : public BoardTest {
protected:
    // The board when the chain is reported over, just before the opponent's piece is drawn.
    void SnapshotAtOpponentTurn() {
        log.onNotification = [this](std::uint32_t id, const MessageContent&) {
            if (id == MessageID::GAME_MERGE_COMPOSE && atOpponent.empty()) atOpponent = Texts();
        };
    }
    std::vector<std::string> atOpponent;
};

TEST_F(MergeChainTest, MovedBlockMergesTwiceIntoACircleBomb) {
    // 3s on 0 and 1, 4s on 7 and 12: a 3 dropped on 2 makes a 4 there, which then merges down its column.
    StartWith("3 3 . . .  . . 4 . .  . . 4 . .  . . . . .  3 . . . 1");
    SnapshotAtOpponentTurn();
    std::vector<double> finished;
    const Subscription finish = GameDrawManager::eventGameMapComposeFinish().Add([&](int) { finished.push_back(engine::Time::time()); });
    std::vector<BlcokType> plants;
    const Subscription plant = GameDrawManager::eventCreatePlant().Add([&](BlcokType t) { plants.push_back(t); });
    driver->Drag(20, 2);
    const double dropped = engine::Time::time();
    ASSERT_TRUE(driver->Settle());

    const auto merges = log.Composes(MessageID::GAME_COMPOSE_BLOCKWIN);
    ASSERT_EQ(merges.size(), 2u);
    EXPECT_EQ(merges[0].mTargetIndex, 2);
    EXPECT_EQ(merges[0].mBlcokType, BlcokType::Common);
    EXPECT_EQ(merges[0].mBlockLv, 4);
    EXPECT_EQ(merges[0].mCombCount, 1);
    EXPECT_EQ(merges[1].mTargetIndex, 2);
    EXPECT_EQ(merges[1].mBlcokType, BlcokType::BombCir);
    EXPECT_EQ(merges[1].mBlockLv, 5);
    EXPECT_EQ(merges[1].mCombCount, 2);

    ASSERT_FALSE(atOpponent.empty());
    EXPECT_EQ(atOpponent[2], "5,2,0");
    for (int emptied : {0, 1, 7, 12, 20}) EXPECT_EQ(atOpponent[emptied], "") << "cell " << emptied;
    EXPECT_EQ(atOpponent[24], "1,1,0");
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 1);

    // 3 x (1 + 3 - 1) x 10, then 4 x (2 + 3 - 1) x 10.
    EXPECT_EQ(PlayerData::Instance()->mScore(), 90 + 160);
    ASSERT_EQ(log.Count(MessageID::UI_MERGE_COMPOSE), 1);
    EXPECT_EQ(plants, (std::vector<BlcokType>{BlcokType::Common, BlcokType::BombCir}));

    // Each merge lasts its longest flight (two cells, 0.4 s) and 0.2 s more; the piece lands 0.3 s after release.
    ASSERT_EQ(finished.size(), 2u);
    EXPECT_NEAR(finished[1] - finished[0], 0.6, 0.051);
    EXPECT_NEAR(finished[0] - dropped, 0.3 + 0.6, 0.11);
}

TEST_F(MergeChainTest, FlyingCopiesReturnToThePoolAndTheMergedBlockIsShown) {
    StartWith("2 2 . . .  . . . . .  2 . . . .  . . . . .  . . . . 1");
    driver->Drag(10, 2);
    ASSERT_TRUE(driver->Settle());
    std::vector<BlockTile*> copies;
    GameData::Instance()->ComposeParent->GetComponentsInChildren(copies);
    EXPECT_TRUE(copies.empty()) << copies.size() << " copies still shown";
    ASSERT_NE(at(2), nullptr);
    EXPECT_EQ(at(2)->mLevel, 3);
    EXPECT_TRUE(cell(2)->mBlockTile->gameObject()->activeSelf());
    EXPECT_EQ(cell(2)->mBlockTile->BoxAni->currentState(), "MergeUp");
}

TEST_F(MergeChainTest, ConsumedAndTargetLinksEndUnlinked) {
    // A 2 dropped on 7 takes the 2 of the pair 11-12 and the upper 2 of the pair 13-18 into 7.
    StartWith("1 . . . .  . . . . .  . 1r 2l 2b .  . . . 3f .  2 . . . .");
    SnapshotAtOpponentTurn();
    driver->Drag(20, 7);
    ASSERT_TRUE(driver->Settle());
    ASSERT_FALSE(atOpponent.empty());
    EXPECT_EQ(atOpponent[7], "3,1,0") << "the moved block is the examined cell";
    EXPECT_EQ(atOpponent[11], "1,1,0") << "the target's partner is unlinked";
    EXPECT_EQ(atOpponent[18], "3,1,0") << "a consumed block's partner is unlinked";
    EXPECT_EQ(atOpponent[12], "");
    EXPECT_EQ(atOpponent[13], "");
    EXPECT_FALSE(cell(11)->mBlockTile->DirRight()) << "the left block's arm closes";
}

TEST_F(MergeChainTest, BlocksPlacedAfterAMergeShowAtRest) {
    // The merge's flying copies end their clip shrunk and clear, and go back to the pool; the views taken
    // from it next (the opponent's piece, then the dropped blocks) must show their blocks whole.
    StartWith("2 2 . . .  . . . . .  2 . . . .  . . . . .  1 . . . 1");
    driver->Drag(10, 2);
    ASSERT_TRUE(driver->Settle());
    EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the merge and the opponent's piece";
    for (int from : {20, 24}) {
        const std::vector<LevelTile*> empty = board()->GetNullTile();
        ASSERT_FALSE(empty.empty());
        driver->Drag(from, empty.front()->mIndex());
        ASSERT_TRUE(driver->Settle());
        EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the drop from cell " << from;
    }
}

TEST_F(MergeChainTest, AMergeWithNothingToPlayStillReportsItsEnd) {
    // The rules wait for a merge whose target holds no block (taken meanwhile, or never there): the view
    // reports the end on a later frame, the chain goes on without it, and the turn comes back to the player.
    struct Case {
        const char* name;
        std::uint32_t message;
        int target;
        std::optional<GamePropType> prop;
    };
    const Case cases[] = {
        {"a player merge on an empty cell", MessageID::GAME_COMPOSE_BLOCKWIN, 6, std::nullopt},
        {"an automatic merge on an empty cell", MessageID::GAME_AUTO_COMPOSE_BLOCKWIN, 6, std::nullopt},
        {"a player merge past the last cell", MessageID::GAME_COMPOSE_BLOCKWIN, 25, std::nullopt},
        {"a merge-number prop on an empty cell", MessageID::GAME_USE_PROP, 6, GamePropType::Number},
    };
    for (const Case& c : cases) {
        StartWith("1 . . . .  . . . . .  . . . . .  . . . . .  . . . . 3");
        int reports = 0;
        const auto count = [&reports](int) { ++reports; };
        const Subscription a = GameDrawManager::eventGameMapComposeFinish().Add(count);
        const Subscription b = GameDrawManager::eventGameMapAutoComposeFinish().Add(count);
        const Subscription p = board()->eventGameUsePropFinish.Add(count);
        rules()->ChangeInputState(false);
        ComposeData data;
        data.mTargetIndex = c.target;
        data.mComposeIndexs = {c.target};
        data.mBlockLv = 2;
        MessageContent content{data};
        if (c.prop) content.push_back(*c.prop);
        MessageCenter::Instance()->SendNotification(c.message, content);
        EXPECT_EQ(reports, 0) << c.name << ": not in the same frame";
        ASSERT_TRUE(driver->Settle()) << c.name << ": input comes back";
        EXPECT_EQ(reports, 1) << c.name;
        EXPECT_EQ(GameDrawManager::OnAnimation(), 0) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(MergeChainTest, AFinishReportOutOfTurnIsDropped) {
    StartWith("1 . . . .  . . . . .  . . . . .  . . . . .  . . . . 3");
    rules()->OnPutComposeFinish(6);
    rules()->OnAutoComposeFinish(6);
    rules()->OnGenerateBlockFinish(30);
    EXPECT_EQ(log.Count(MessageID::GAME_GENERATE_BLOCK), 0) << "no opponent turn while it is the player's";
    EXPECT_EQ(log.Count(MessageID::GAME_MERGE_COMPOSE), 0);
    EXPECT_TRUE(rules()->isCanInput());
}

}  // namespace
