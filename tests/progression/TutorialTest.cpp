/*
 * Plays the tutorial the way a new player would, from a fresh profile up to the first real game,
 * and checks that it is then skipped for good. The fixture reads the current step from
 * TutorialsUI's press, drop and tap cells and performs that gesture, so the tests follow the
 * script instead of repeating it. What the step shows is read from the board's highlights, the
 * active hands and the tip text. One test replaces the script with faulty steps to see that they
 * are logged and the tutorial goes on.
 */
#include <algorithm>

#include "core/CommonFunction.h"
#include "engine/Graphic.h"
#include "engine/Text.h"
#include "tests/support/GameFixture.h"
#include "ui/TutorialsUI/TutorialsData.h"
#include "ui/TutorialsUI/TutorialsUI.h"
#include "ui/UIManager.h"

namespace {

class TutorialTest : public GameTest {
protected:
    TutorialsUI* tutorial() { return UIManager::Instance()->Screen<TutorialsUI>(TutorialsUI::NAME); }
    bool TutorialShowing() { return UIManager::Instance()->IsTheUIShowing(TutorialsUI::NAME); }
    // Sorted so that a test can name the glowing cells without depending on the order in which the
    // board lit them.
    std::vector<int> Highlighted() {
        std::vector<int> cells = board()->lastChooseBg;
        std::sort(cells.begin(), cells.end());
        return cells;
    }
    // The shown hands, by their index in the script's hand list.
    std::vector<int> ShownHands() {
        std::vector<int> shown;
        const auto& hands = tutorial()->tutorialsData->hands;
        for (std::size_t i = 0; i < hands.size(); ++i)
            if (hands[i] && hands[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    std::string TipText() { return tutorial()->tutorialsData->textTipWord->text; }
    std::string Text(std::uint32_t id) { return CommonFunction::GetConstString(id, PlayerData::Instance()->CurrentLanguage()); }
    // Opens the store file a second time instead of asking the running game, so a flag that is
    // still waiting in memory is not seen. -1 stands for a key that is not in the file.
    int StoredTutorialFlag() {
        engine::KeyValueStore onDisk;
        EXPECT_TRUE(onDisk.Open(storeFile()));
        return onDisk.GetInt(PlayerData::kKeyTutorials, -1);
    }
    // Follows the hand as a player would: drags from the cell it presses to the cell it drops on, or taps.
    void FollowTheHand() {
        // A tap step has a clicked cell of 0 or more; in a drag step it is negative and the press
        // and drop cells apply.
        if (TutorialsUI::CurPutClickedPoint() >= 0) Tap(TutorialsUI::CurPutClickedPoint());
        else DragTo(TutorialsUI::CurPutDownPoint(), TutorialsUI::CurPutUpPoint());
        // A failed assertion in here leaves just this helper; the calling test carries on, so its
        // later checks may fail as a consequence.
        ASSERT_TRUE(RunUntilQuiet());
    }
};

TEST_F(TutorialTest, AFreshProfileIsLedThroughEveryStepIntoTheFirstGameAndASecondStartSkipsIt) {
    Launch();
    ASSERT_TRUE(TutorialShowing()) << "a first-time player starts with the tutorial";
    ASSERT_NE(tutorial()->tutorialsData, nullptr);
    Notifications posts({MessageID::UI_TUTORIALS_GENERATE_BLOCK, MessageID::GAME_TUTORIALS_GENERATE_BLOCK,
                         MessageID::GAME_GENERATE_BLOCK});
    int updates = 0;
    // Counts the event that tells the HUD. It has to stay at 0 through all the steps, the last one
    // included, and become 1 when the tutorial closes.
    Subscription heard = TutorialsData::eventUpdateTutorials().Add([&] { ++updates; });
    const int treesBefore = planet()->nTreeNum;

    // Step 1: one block alone, to be dragged to the glowing cell.
    EXPECT_EQ(TutorialsUI::CurPutDownPoint(), 15);
    EXPECT_EQ(TutorialsUI::CurPutUpPoint(), 17);
    ASSERT_NE(at(15), nullptr);
    EXPECT_EQ(Highlighted(), (std::vector<int>{17}));
    EXPECT_EQ(ShownHands(), (std::vector<int>{0}));
    EXPECT_EQ(TipText(), Text(300));
    // The hand starts on the block to press.
    const engine::Vec3 hand = tutorial()->tutorialsData->hands[0]->position();
    EXPECT_NEAR(hand.x, CellPosition(15).x, 0.01f);
    EXPECT_NEAR(hand.y, CellPosition(15).y, 0.01f);
    // Any other drop flies back; the step waits.
    DragTo(15, 16);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_NE(at(15), nullptr);
    EXPECT_EQ(at(16), nullptr);
    EXPECT_EQ(TutorialsUI::CurPutDownPoint(), 15);
    FollowTheHand();
    EXPECT_NE(at(17), nullptr);

    // Step 2: a linked pair slides into two glowing cells.
    EXPECT_EQ(TutorialsUI::CurPutDownPoint(), 9);
    // The partner sits one row below the pressed block, five cells further on: the pair moves one
    // cell to the left, from 9 and 14 to 8 and 13.
    EXPECT_EQ(Highlighted(), (std::vector<int>{8, 13})) << "the drop cell and the partner's";
    EXPECT_EQ(TipText(), Text(301));
    FollowTheHand();
    ASSERT_NE(at(8), nullptr);
    ASSERT_NE(at(13), nullptr);
    EXPECT_TRUE(at(8)->GetDirFlag(BlockDir::Back)) << "the pair moved together, still linked";
    EXPECT_EQ(at(9), nullptr);

    // Step 3: a third 2 makes a merge; it plants the first tree.
    EXPECT_EQ(TipText(), Text(302));
    FollowTheHand();
    ASSERT_NE(at(11), nullptr);
    EXPECT_EQ(at(11)->mLevel, 3);
    EXPECT_EQ(at(6), nullptr);
    EXPECT_EQ(planet()->nTreeNum, treesBefore + 1);

    // Step 4: a bomb to tap; tapping anything else does nothing.
    EXPECT_EQ(TutorialsUI::CurPutClickedPoint(), 12);
    ASSERT_NE(at(12), nullptr);
    EXPECT_EQ(at(12)->mType, BlcokType::BombCir);
    EXPECT_EQ(ShownHands(), (std::vector<int>{1}));
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_EQ(TipText(), Text(303));
    Tap(11);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_NE(at(12), nullptr);
    EXPECT_NE(StoredTutorialFlag(), 1) << "not done before the last step";
    // Taken right before the last tap, so the check after it asks for exactly one new deal,
    // whatever was posted earlier.
    const int dealtBefore = posts.Count(MessageID::GAME_TUTORIALS_GENERATE_BLOCK);
    FollowTheHand();

    // The last step: the first real game is dealt and the tutorial is stored as done at once.
    EXPECT_EQ(posts.Count(MessageID::GAME_TUTORIALS_GENERATE_BLOCK), dealtBefore + 1);
    EXPECT_FALSE(PlayerData::Instance()->mIsNewTutorials());
    EXPECT_EQ(StoredTutorialFlag(), 1) << "written to the store file, not only kept in memory";
    EXPECT_EQ(TipText(), Text(304));
    EXPECT_TRUE(ShownHands().empty());
    EXPECT_TRUE(TutorialShowing());
    EXPECT_EQ(updates, 0);
    int blocks = 0;
    for (LevelTile* tile : board()->mapList) blocks += tile->info() ? 1 : 0;
    EXPECT_GE(blocks, 4) << "the bomb cleared the tutorial's blocks; the first game's board stands alone";
    EXPECT_LE(blocks, 7);
    EXPECT_EQ(rules()->mGameState(), GamePlayState::Playing);

    // The first touch closes the tutorial and tells the HUD.
    backend->PointerDown(0, 900);
    Frames(1);
    EXPECT_FALSE(TutorialShowing());
    EXPECT_EQ(updates, 1);
    backend->PointerUp(0, 900);
    Frames(1);

    // The first game plays on its own; the closed tutorial no longer hears moves.
    const int tutorialPosts = posts.Count(MessageID::UI_TUTORIALS_GENERATE_BLOCK);
    // The first game's board is random, so the move is searched for: the first Common block
    // without a link, which needs no room for a partner, and the first empty cell.
    int from = -1;
    for (int i = 0; i < 25 && from < 0; ++i)
        if (at(i) && at(i)->mType == BlcokType::Common && at(i)->mDir == 0) from = i;
    ASSERT_GE(from, 0);
    int to = -1;
    for (int i = 0; i < 25 && to < 0; ++i)
        if (!at(i)) to = i;
    DragTo(from, to);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(posts.Count(MessageID::UI_TUTORIALS_GENERATE_BLOCK), tutorialPosts);
    EXPECT_GE(posts.Count(MessageID::GAME_GENERATE_BLOCK), 1) << "the opponent plays in the real game";
    EXPECT_EQ(updates, 1);

    Relaunch();
    EXPECT_FALSE(TutorialShowing()) << "a second start skips the tutorial";
    // With no tutorial running there is no cell to press, and -1 says so.
    EXPECT_EQ(TutorialsUI::CurPutDownPoint(), -1);
    EXPECT_EQ(rules()->mGameState(), GamePlayState::Playing);
}

TEST_F(TutorialTest, TheTutorialLiesOverTheBoardUnderTheHudAndLetsThePointerThrough) {
    Launch();
    engine::GameObject* view = UIManager::Instance()->View(TutorialsUI::NAME);
    ASSERT_NE(view, nullptr);
    // The parents decide what lies on top: the tutorial hangs in the bottom canvas and the HUD in
    // the middle one.
    EXPECT_EQ(view->parent(), UIManager::Instance()->BottomCanvas());
    engine::GameObject* hud = UIManager::Instance()->View("EndlessGameUI");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->parent(), UIManager::Instance()->MiddleCanvas());
    std::vector<engine::Graphic*> graphics;
    // Passing true includes inactive children, so hands that a later step will show are checked as
    // well. One graphic left as a raycast target could catch the touch meant for the board below.
    view->GetComponentsInChildren(graphics, true);
    ASSERT_FALSE(graphics.empty());
    for (const engine::Graphic* graphic : graphics) EXPECT_FALSE(graphic->raycastTarget) << graphic->gameObject()->Path();
}

TEST_F(TutorialTest, LeavingDuringTheLastStepDoesNotBringTheTutorialBack) {
    Launch();
    // Four gestures finish the script. The flag is then stored while the closing tip is still on
    // screen, which is the moment the game is left here.
    for (int step = 0; step < 4; ++step) FollowTheHand();
    ASSERT_TRUE(TutorialShowing());
    ASSERT_FALSE(PlayerData::Instance()->mIsNewTutorials());
    Relaunch();
    EXPECT_FALSE(TutorialShowing());
}

TEST_F(TutorialTest, ScriptFaultsAreLoggedAndNeverStopTheTutorial) {
    Launch();
    ASSERT_TRUE(TutorialShowing());
    TutorialsData* data = tutorial()->tutorialsData;
    LogLines errors;
    struct Case {
        const char* what;
        TutorialsStepData step;
        std::vector<int> highlighted;
        std::vector<int> hands;
        std::vector<int> blocksAt;
        const char* logged;
    };
    TutorialsStepData pressNothing;
    // The block goes to cell 2 at level 1 while the step wants cell 3 pressed, so there is nothing
    // to put the hand on.
    pressNothing.CreateBlock = {{2, 1}};
    pressNothing.PutDownPoint = 3;
    pressNothing.PutUpPoint = 4;
    pressNothing.TipIndex = 0;
    TutorialsStepData occupied;
    // Three blocks with different fates: cell 2 is already taken, 24 is free and gets its block,
    // and 30 lies beyond the last cell.
    occupied.CreateBlock = {{2, 5}, {24, 1}, {30, 1}};
    occupied.TipIndex = 7;
    const Case cases[] = {
        {"a drop step without a block to press", pressNothing, {4}, {0}, {2}, "no block on cell 3"},
        {"blocks aimed at a taken cell or off the board", occupied, {}, {}, {2, 24}, "cell 2 is taken"},
    };
    // Cleared once for both cases, not between them: the second finds cell 2 taken because the
    // first left its level-1 block there. Their order therefore matters.
    Place({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        errors.lines.clear();
        // An empty step follows the tested one so that it is not the script's last, which would
        // deal the first real game onto the board.
        data->allStep = {c.step, TutorialsStepData{}};
        tutorial()->InitTutorials();
        tutorial()->TutorialsNext();
        EXPECT_EQ(Highlighted(), c.highlighted);
        EXPECT_EQ(ShownHands(), c.hands);
        std::vector<int> blocks;
        for (int i = 0; i < 25; ++i)
            if (at(i)) blocks.push_back(i);
        EXPECT_EQ(blocks, c.blocksAt);
        EXPECT_TRUE(errors.Contains(c.logged));
        EXPECT_EQ(at(2)->mLevel, 1) << "a taken cell keeps its block";
    }
}

}  // namespace
