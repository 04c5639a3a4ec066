/*
 * Plays the two board props from button to effect: a press opens the overlay, a tap on a cell aims
 * the prop, and GAME_USE_PROP carries the use to the board. An owned prop is used at the tap; with
 * none left the tap asks for a video, and adLock holds off further requests until the video ends
 * or a new game starts. Tests of the video path therefore spend the owned prop first. Board
 * movement is either real or simulated by raising the OnAnimation counter and lowering it again.
 */
#include <functional>

#include "core/CommonFunction.h"
#include "engine/Animator.h"
#include "tests/hud/HudFixture.h"

namespace {

constexpr const char* kNumberButton = "GameProp/CenterSize/PropBtn/Number/PropNumber";
constexpr const char* kDirectionButton = "GameProp/CenterSize/PropBtn/Direction/PropDirection";
constexpr const char* kOverlay = "GameProp/CenterSize/UsePropHollow";

class PropTest : public HudTest {
protected:
    // Three 2s apart and a 1: the merge-number prop aimed at a 2 gathers every 2 into a 3.
    void StartWithTwos() {
        Start();
        Place({{0, 2}, {6, 2}, {24, 2}, {12, 1}});
    }
    int VideoRequests() const { return bridge->Count("loadAndShowRewardVideoAD(propnumber)"); }
    // Spends the owned merge-number prop, so only its video use is left.
    void SpendOwnedNumber() {
        // The count is changed directly, past the button and the board, so the HUD has to be told
        // to refresh its prop buttons.
        props().UseProp(GamePropType::Number);
        hud()->UpdateProp();
    }
};

}  // namespace

TEST_F(PropTest, AnOwnedPropIsChosenWithItsButtonAndAppliedToTheTappedCell) {
    StartWithTwos();
    Notifications heard({MessageID::GAME_USE_PROP});
    ASSERT_EQ(TextOf(kNumberButton + std::string("/bg/NumberValue")), "×1");
    Press(kNumberButton);
    ASSERT_TRUE(Shown(kOverlay));
    EXPECT_TRUE(EndlessGameUI::IsUsingProp());
    EXPECT_EQ(TextOf(std::string(kOverlay) + "/UseTip"), CommonFunction::GetConstString(15, EAppLanguage::Chinese));

    Tap(5);
    EXPECT_TRUE(Shown(kOverlay)) << "an empty cell is no target for the merge-number prop";
    Press("TopRight/Setting");
    EXPECT_NE(UIManager::Instance()->CurrentView_Name(), "GameSettingUI") << "the dimmed HUD around the board takes no press";

    Tap(6);
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 1);
    EXPECT_FALSE(Shown(kOverlay));
    EXPECT_FALSE(EndlessGameUI::IsUsingProp());
    EXPECT_EQ(props().GetPropNum(GamePropType::Number), 0);
    EXPECT_FALSE(Shown(kNumberButton + std::string("/bg/NumberValue")));
    EXPECT_TRUE(Shown(kNumberButton + std::string("/bg/NumberAD"))) << "a video use is left";
    EXPECT_TRUE(Raised("Game_Video_propnumber_Show"));
    // The cast gives a reference into the stored notification, so heard must outlive merge.
    const ComposeData& merge = std::any_cast<const ComposeData&>(heard.received[0].second[0]);
    EXPECT_EQ(merge.mTargetIndex, 6);
    EXPECT_EQ(merge.mComposeIndexs, (std::vector<int>{0, 6, 24})) << "every 2 on the board";
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(cell(6)->info()->mLevel, 3);
}

TEST_F(PropTest, TheBreakLinkPropTakesAnyCellAndTheCloseButtonLeavesTheChoice) {
    Start();
    // The fourth value is the link direction, read back as mDir below. Both start non-zero, so 0
    // at the end proves that the link was broken.
    Place({{6, 3, BlcokType::Common, 8}, {7, 1, BlcokType::Common, 4}});
    Press(kDirectionButton);
    ASSERT_TRUE(Shown(kOverlay));
    Press(std::string(kOverlay) + "/CloseUseProp");
    EXPECT_FALSE(Shown(kOverlay));
    EXPECT_FALSE(EndlessGameUI::IsUsingProp());
    EXPECT_EQ(props().GetPropNum(GamePropType::Direction), 1) << "leaving spends nothing";

    Press(kDirectionButton);
    // Cell 20 holds neither piece, yet both lose their link: the prop's effect is not limited to
    // the tapped cell.
    Tap(20);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(cell(6)->info()->mDir, 0);
    EXPECT_EQ(cell(7)->info()->mDir, 0);
    EXPECT_EQ(props().GetPropNum(GamePropType::Direction), 0);
}

TEST_F(PropTest, APropPressedOrAimedWhileTheBoardMovesIsAnsweredNotDropped) {
    Start();
    Place({{0, 1}, {1, 1}, {20, 1}, {12, 3}});
    Notifications hints({MessageID::UI_GAME_SHOW_HINT});
    const std::string busy = CommonFunction::GetConstString(22, EAppLanguage::Chinese);
    // Dropping the third 1 beside the pair on cells 0 and 1 starts a merge, which keeps the board
    // moving for the press below.
    DragTo(20, 2);
    ASSERT_FALSE(Quiet()) << "the piece flies and merges";
    Press(kNumberButton);
    EXPECT_FALSE(Shown(kOverlay)) << "the prop is not chosen while the board moves";
    EXPECT_EQ(Hud(kNumberButton)->GetComponent<engine::Animator>()->currentState(), "PropNumber_shake") << "the button shakes";
    ASSERT_EQ(hints.Count(MessageID::UI_GAME_SHOW_HINT), 1);
    EXPECT_EQ(std::any_cast<std::string>(hints.received[0].second[0]), busy);
    ASSERT_TRUE(RunUntilQuiet());
    Press(kNumberButton);
    ASSERT_TRUE(Shown(kOverlay)) << "the board takes the prop again";

    // A tap on the target while a board sequence runs is answered too, and the choice stays open for the next.
    Notifications used({MessageID::GAME_USE_PROP});
    // OnAnimation returns a counter by reference; above zero it makes the board count as busy
    // although nothing moves. The raise needs its matching lowering, or the board would stay busy
    // for the next tap too.
    ++GameDrawManager::OnAnimation();
    Tap(12);
    --GameDrawManager::OnAnimation();
    EXPECT_EQ(used.Count(MessageID::GAME_USE_PROP), 0);
    ASSERT_EQ(hints.Count(MessageID::UI_GAME_SHOW_HINT), 2);
    EXPECT_EQ(std::any_cast<std::string>(hints.received[1].second[0]), busy);
    EXPECT_TRUE(EndlessGameUI::IsUsingProp());
    Tap(12);
    EXPECT_EQ(used.Count(MessageID::GAME_USE_PROP), 1);
}

TEST_F(PropTest, AVideoThatComesBackWhileTheBoardMovesIsUsedWhenItComesToRest) {
    StartWithTwos();
    SpendOwnedNumber();
    Notifications heard({MessageID::GAME_USE_PROP});
    Press(kNumberButton);
    Tap(6);
    ASSERT_EQ(VideoRequests(), 1);
    // Raised before the video ends, so the reward arrives at a busy board and has to be kept until
    // the board rests.
    ++GameDrawManager::OnAnimation();
    VideoWatched();
    Frames(3);
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 0) << "not while the board moves";
    // While the use is pending its count stays at 1 and the lock stays on; both change once the
    // prop is really used.
    EXPECT_EQ(props().GetADPropNum(GamePropType::Number), 1);
    EXPECT_TRUE(hud()->adLock()) << "no second video meanwhile";
    --GameDrawManager::OnAnimation();
    Frames(2);
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 1) << "used once the board is at rest";
    EXPECT_EQ(props().GetADPropNum(GamePropType::Number), 0);
    EXPECT_FALSE(hud()->adLock());
    EXPECT_TRUE(Raised("Game_Video_propnumber_Success"));
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(cell(6)->info()->mLevel, 3) << "on the cell tapped before the video";
}

TEST_F(PropTest, APropThatCannotBeUsedEitherWayShakesAndLooksDisabled) {
    // Set before Start, so the HUD is built with videos off; once the owned prop is spent, neither
    // way to use it is left.
    bridge->answers["includeAD"] = "false";
    Start();
    SpendOwnedNumber();
    EXPECT_TRUE(Shown(kNumberButton + std::string("/NumberDisable")));
    EXPECT_FALSE(Shown(kNumberButton + std::string("/bg")));
    EXPECT_FALSE(Raised("Game_Video_propnumber_Show")) << "no video is offered with videos off";
    Press(kNumberButton);
    EXPECT_FALSE(Shown(kOverlay));
    EXPECT_EQ(Hud(kNumberButton)->GetComponent<engine::Animator>()->currentState(), "PropNumber_shake");
}

TEST_F(PropTest, TheBackKeyAndTheCancelLabelLeaveTheChoiceWithoutAskingToQuit) {
    Start();
    Place({{6, 3}});
    struct Case {
        const char* name;
        std::function<void()> leave;
    };
    const Case cases[] = {
        {"the back key", [this] {
             backend->Key(engine::KeyCode::Escape);
             Frames(3);
         }},
        {"a press on the label under the cross", [this] { Press(std::string(kOverlay) + "/CloseUseProp/Caption"); }},
    };
    // Both rounds choose the same single break-link prop, so the first way out must leave it
    // unspent for the second.
    for (const Case& c : cases) {
        Press(kDirectionButton);
        ASSERT_TRUE(Shown(kOverlay)) << c.name;
        c.leave();
        EXPECT_FALSE(Shown(kOverlay)) << c.name;
        EXPECT_FALSE(EndlessGameUI::IsUsingProp()) << c.name;
        EXPECT_EQ(bridge->Count("exit()"), 0) << c.name << ": no question to quit";
        EXPECT_EQ(props().GetPropNum(GamePropType::Direction), 1) << c.name << ": leaving spends nothing";
    }
    // With the choice closed, the same key now reaches the quit request, which shows that the zero
    // counts in the loop came from the open choice.
    backend->Key(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(bridge->Count("exit()"), 1) << "with no choice open the back key asks to quit";
}

TEST_F(PropTest, AVideoUseIsSpentOnlyWhenItsVideoComesBack) {
    StartWithTwos();
    SpendOwnedNumber();
    Notifications heard({MessageID::GAME_USE_PROP});
    Press(kNumberButton);
    ASSERT_TRUE(Shown(kOverlay)) << "a video use can be chosen";
    Tap(6);
    EXPECT_EQ(VideoRequests(), 1);
    EXPECT_TRUE(hud()->adLock());
    EXPECT_TRUE(Shown(kOverlay)) << "the choice waits for the video";
    EXPECT_TRUE(Raised("GameVideo Number_Clicked_0"));
    // Cell 0 holds a 2 as well and would be a valid target, so it is the lock that refuses this
    // tap.
    Tap(0);
    EXPECT_EQ(VideoRequests(), 1) << "one video at a time";

    VideoFailed();
    EXPECT_FALSE(hud()->adLock());
    EXPECT_TRUE(Raised("GameVideo Number_Close_0"));
    EXPECT_TRUE(Raised("Game_Video_propnumber_Cancel"));
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 0);
    EXPECT_EQ(props().GetADPropNum(GamePropType::Number), 1);
    EXPECT_TRUE(Shown(kOverlay)) << "a failed video leaves the choice open";

    // The failed video released the lock, so the open choice can be aimed again without pressing
    // the button.
    Tap(6);
    ASSERT_EQ(VideoRequests(), 2);
    VideoWatched();
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 1);
    EXPECT_TRUE(Raised("GameVideo Number_Finished_0"));
    EXPECT_TRUE(Raised("Game_Video_propnumber_Success"));
    EXPECT_EQ(props().GetADPropNum(GamePropType::Number), 0);
    EXPECT_FALSE(Shown(kOverlay));
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_EQ(cell(6)->info()->mLevel, 3) << "the prop went to the cell tapped before the video";
    EXPECT_TRUE(Shown(kNumberButton + std::string("/NumberDisable"))) << "nothing is left to use";
}

TEST_F(PropTest, AVideoThatComesBackAfterANewGameSpendsNothing) {
    StartWithTwos();
    SpendOwnedNumber();
    Notifications heard({MessageID::GAME_USE_PROP});
    Press(kNumberButton);
    Tap(6);
    ASSERT_EQ(VideoRequests(), 1);

    // The video is still running when the game restarts. The restart drops the waiting use, so the
    // callback below finds nothing to spend.
    rules()->ResetGame(0, 0);
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_PLAYGAMESTART);
    ASSERT_TRUE(RunUntilQuiet());
    EXPECT_FALSE(Shown(kOverlay));
    EXPECT_FALSE(hud()->adLock());
    // Taken once the new board has come to rest, so that a later difference points to the late
    // video.
    const std::vector<std::string> before = board()->AllBlockInfoToString(board()->mapList);
    VideoWatched();
    Frames(2);
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 0);
    EXPECT_EQ(props().GetADPropNum(GamePropType::Number), 1) << "the new game's video use is still there";
    EXPECT_EQ(board()->AllBlockInfoToString(board()->mapList), before);
    EXPECT_FALSE(Raised("GameVideo Number_Finished_0"));

    Press(kNumberButton);
    // The merge-number prop needs an occupied cell and this board was not laid out by Place, so
    // cell 12 is aimed at if it holds a piece, and cell 0 otherwise. The use is announced at the
    // tap without a video, as the new game brought back an owned prop.
    Tap(cell(12)->info() ? 12 : 0);
    EXPECT_EQ(heard.Count(MessageID::GAME_USE_PROP), 1) << "the new game's own prop works";
}

TEST_F(PropTest, AVideoThatIsNotReadyIsSaidSoAndTheChoiceCloses) {
    StartWithTwos();
    SpendOwnedNumber();
    // The HUD was built while videos were ready, so this answer counts only if readiness is asked
    // for again when the prop is chosen or aimed.
    bridge->answers["isReadyRewardVideo"] = "false";
    Notifications heard({MessageID::UI_GAME_SHOW_HINT});
    Press(kNumberButton);
    Tap(6);
    EXPECT_EQ(VideoRequests(), 0);
    EXPECT_FALSE(Shown(kOverlay));
    ASSERT_EQ(heard.Count(MessageID::UI_GAME_SHOW_HINT), 1);
    EXPECT_EQ(std::any_cast<std::string>(heard.received[0].second[0]), "广告还没有准备好，请稍后再试");
}
