/*
 * Runs the score display of the game screen through its moves and reads back what a player would
 * see. Each test calls Start() first, then changes the score through PlayerData, sends a
 * notification through MessageCenter or calls the tree manager's callback. RunFor lets game time
 * pass where an effect takes time, and a check made without it proves that the change shows at
 * once. The texts are found by their path, and events and errors are read from the recorded calls
 * and log lines.
 */
#include "engine/Animator.h"
#include "progression/GameTreeManager.h"
#include "ui/ScoreItem.h"
#include "tests/hud/HudFixture.h"

namespace {

// This text counts up to the score, while the one at kTempScore jumps to the final value.
constexpr const char* kScore = "Center/CurScore/CurScore";
constexpr const char* kTempScore = "Center/CurScore/TempCurScore";
constexpr const char* kBest = "TopLeft/Record/RecordScore";

class ScoreTest : public HudTest {};

}  // namespace

TEST_F(ScoreTest, TheScoreCountsUpInATenthOfASecondAfterAPauseWhileTheTargetShowsAtOnce) {
    Start();
    ASSERT_EQ(TextOf(kScore), "0");
    // The waits below follow one time line: 0.15 s falls inside the 0.2 s pause, 0.25 s falls half
    // way through the 0.1 s of counting, and 0.35 s comes after its end at 0.3 s.
    PlayerData::Instance()->OnUpdateScore(120);
    EXPECT_EQ(TextOf(kTempScore), "120") << "the final value at once";
    RunFor(0.15);
    EXPECT_EQ(TextOf(kScore), "0") << "still waiting out the 0.2 s pause";
    RunFor(0.1);
    const int midway = std::stoi(TextOf(kScore));
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120) << "counting";
    RunFor(0.1);
    EXPECT_EQ(TextOf(kScore), "120");

    // OnSetScore replaces the score, where OnUpdateScore adds to it. No frame runs before the
    // check, so a count-up here would fail it.
    PlayerData::Instance()->OnSetScore(0);
    EXPECT_EQ(TextOf(kScore), "0") << "a reset shows at once, without counting";
}

TEST_F(ScoreTest, PassingTheBestScoreRaisesItAndTheGameOverShowsTheRecord) {
    // The record is stored before Start() so that the display finds it when it opens.
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 500);
    Start();
    EXPECT_EQ(TextOf(kBest), "500");
    PlayerData::Instance()->OnUpdateScore(300);
    RunFor(0.4);
    EXPECT_EQ(TextOf(kBest), "500");
    EXPECT_FALSE(hud()->newRecord());
    // The amounts add up: 300 + 300 = 600, which passes 500, while the first 300 did not. Each
    // wait of 0.4 s outlasts the pause and the count.
    PlayerData::Instance()->OnUpdateScore(300);
    RunFor(0.4);
    EXPECT_EQ(TextOf(kBest), "600") << "the best follows the score once it is passed";
    EXPECT_TRUE(hud()->newRecord());

    LogLines errors;
    // The label must be hidden beforehand, or the next check would not prove that GAME_OVER brings
    // it up.
    ASSERT_FALSE(Shown("NewRecord"));
    MessageCenter::Instance()->SendNotification(MessageID::GAME_OVER);
    EXPECT_TRUE(Shown("NewRecord"));
    engine::Animator* animation = UIManager::Instance()->View("EndlessGameUI")->GetComponent<engine::Animator>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->currentState(), "GameOver");
    RunFor(0.6);
    // The end of the animation asks for the game-over screen (logged while that screen has no template).
    EXPECT_TRUE(UIManager::Instance()->CurrentView_Name() == "GameOverUI" ||
                errors.Count("The Game view/ui [ GameOverUI ] is not exist") == 1);

    // The restart hides the label and switches the animation back. The newRecord flag is checked
    // only after the blocks of the new game are generated.
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_PLAYGAMESTART);
    EXPECT_EQ(animation->currentState(), "GameStart");
    EXPECT_FALSE(Shown("NewRecord"));
    MessageCenter::Instance()->SendNotification(MessageID::GAME_INIT_GENERATE_BLOCK);
    EXPECT_FALSE(hud()->newRecord()) << "a new game has beaten nothing yet";
}

TEST_F(ScoreTest, ASettledScoreRaisesTheEventOfItsBand) {
    // Both edges of each closed band are tried, because the upper bound belongs to the band: 1000
    // is still in the first, 1001 opens the second. The last band has no upper end.
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Game_Score_0_1000"},           {1000, "Game_Score_0_1000"},
        {1001, "Game_Score_1001_2000"},     {2000, "Game_Score_1001_2000"},
        {2001, "Game_Score_2001_5000"},     {5000, "Game_Score_2001_5000"},
        {5001, "Game_Score_5001_10000"},    {10000, "Game_Score_5001_10000"},
        {10001, "Game_Score_10001_20000"},  {20000, "Game_Score_10001_20000"},
        {20001, "Game_Score_20001_50000"},  {50000, "Game_Score_20001_50000"},
        {50001, "Game_Score_50001_100000"}, {100000, "Game_Score_50001_100000"},
        {100001, "Game_Score_100001_200000"}, {200000, "Game_Score_100001_200000"},
        {200001, "Game_Score_200001_300000"}, {300000, "Game_Score_200001_300000"},
        {300001, "Game_Score_300001_400000"}, {400000, "Game_Score_300001_400000"},
        {400001, "Game_Score_400001_500000"}, {500000, "Game_Score_400001_500000"},
        {500001, "Game_Score_500001plus"},
    };
    Start();
    for (const auto& [score, band] : cases) {
        PlayerData::Instance()->OnSetScore(score);
        // Calls made before this point are dropped, so the list compared below holds just what the
        // notification caused, and a second event would fail it.
        bridge->calls.clear();
        MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_SENDSCORE);
        EXPECT_EQ(Analytics(), std::vector<std::string>{band}) << score;
    }
}

TEST_F(ScoreTest, TheTreeCountFollowsTheTreeManager) {
    Start();
    EXPECT_EQ(TextOf("GameProp/CenterSize/Tree/TreeNum"), "0");
    // The callback is tested before it is called, so an unset one ends the test here with a clear
    // failure.
    ASSERT_TRUE(GameTreeManager::Instance()->UpdateTreeNum);
    GameTreeManager::Instance()->UpdateTreeNum(12);
    EXPECT_EQ(TextOf("GameProp/CenterSize/Tree/TreeNum"), "12");
}

TEST_F(ScoreTest, AFloatingScoreRisesFadesAndGoesBackToThePool) {
    Start();
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_ADDSCORE, {cell(7), 40});
    engine::GameObject* view = UIManager::Instance()->View("EndlessGameUI");
    // A new item is expected as the last child of the view, which is how the test finds it.
    engine::GameObject* item = view->GetChild(view->childCount() - 1);
    ASSERT_NE(item->GetComponent<ScoreItem>(), nullptr);
    EXPECT_EQ(item->position(), cell(7)->gameObject()->position()) << "it starts on the cell";
    engine::Text* text = item->FindChild("Score")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "+40");
    RunFor(0.25);
    EXPECT_GT(text->gameObject()->localPosition().y, 0) << "rising";
    EXPECT_FLOAT_EQ(text->color.a, 1) << "the fade is in the last 0.2 s";
    // 0.6 s have now passed in all, enough for the rise and the fade. The item is switched off and
    // moved to another parent, not destroyed, so the pointer can still be read.
    RunFor(0.35);
    EXPECT_FALSE(item->activeSelf());
    EXPECT_NE(item->parent(), view) << "parked in the pool";

    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_ADDSCORE, {cell(7), 0});
    // The first item has left the view, so a ScoreItem in last place could only come from the zero
    // score.
    EXPECT_EQ(view->GetChild(view->childCount() - 1)->GetComponent<ScoreItem>(), nullptr) << "no pop-up for nothing";
}

TEST_F(ScoreTest, ANotificationCarryingTheWrongTypeIsLoggedAndIgnored) {
    Start();
    LogLines errors;
    // The first item should be a cell but is a string. The handler has to notice this before it
    // uses the item.
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_ADDSCORE, {std::string("cell 7"), 40});
    MessageCenter::Instance()->SendNotification(MessageID::UI_MERGE_COMPOSE, {2.5f});
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_USE, {});
    EXPECT_EQ(errors.Count("EndlessGameUI: notification 0x20007 item 0 has an unexpected type, ignored"), 1);
    EXPECT_EQ(errors.Count("EndlessGameUI: notification 0x20001 item 0 has an unexpected type, ignored"), 1);
    EXPECT_EQ(errors.lines.size(), 2u) << "an empty notification is ignored quietly";
}
