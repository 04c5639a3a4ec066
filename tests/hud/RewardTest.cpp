/*
 * Sends prop rewards as UI_PROP_ADD and checks both ends: the counts held by the game's props and
 * the GetPropUI dialog that announces them. Reward builds the row to send; Dialog and DialogText
 * read the dialog's children by path. A refused reward must leave the counts alone and open no
 * dialog. The last test checks the limits on counts that are added or loaded.
 */
#include "config/PropScoreData.h"
#include "rules/GameProp.h"
#include "ui/GetPropUI/GetPropUI.h"
#include "tests/hud/HudFixture.h"

namespace {

class RewardTest : public HudTest {
protected:
    static PropScoreData Reward(int trees, GamePropType type, int num) {
        PropScoreData row;
        row.ID = 7;
        row.TreeNum = trees;
        // The row carries the type twice, as a number and as an enum; both are set so that they
        // agree whichever is read.
        row.pType = static_cast<std::int32_t>(type);
        row.PropType = type;
        row.Num = num;
        return row;
    }
    static engine::GameObject* Dialog(const std::string& path) {
        engine::GameObject* view = UIManager::Instance()->View("GetPropUI");
        return view ? view->FindChild(path) : nullptr;
    }
    static std::string DialogText(const std::string& path) {
        engine::GameObject* child = Dialog(path);
        return child ? child->GetComponent<engine::Text>()->text : "<none>";
    }
};

}  // namespace

TEST_F(RewardTest, PropsEarnedByTreesAreAddedAndAnnouncedByTheRewardDialog) {
    Start();
    // The player starts with one of each prop, so a grant of 2 makes 3: the dialog shows the 2
    // earned, the button the 3 owned.
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_ADD, {Reward(10, GamePropType::Direction, 2)});
    EXPECT_EQ(props().GetPropNum(GamePropType::Direction), 3);
    EXPECT_EQ(TextOf("GameProp/CenterSize/PropBtn/Direction/PropDirection/bg/DirectionValue"), "×3");
    ASSERT_TRUE(UIManager::Instance()->IsTheUIShowing("GetPropUI"));
    EXPECT_EQ(DialogText("Root/Tree/TreeNum"), "×10");
    EXPECT_EQ(DialogText("Root/bg/bg/NumberValue"), "×2");
    EXPECT_TRUE(Dialog("Root/bg/PropIcon_Direction")->activeSelf());
    EXPECT_FALSE(Dialog("Root/bg/PropIcon_Number")->activeSelf());
    RunFor(0.35);
    EXPECT_GT(std::abs(Dialog("Root")->localScale().x - 1), 0.01f) << "still popping in after the other dialogs' 0.3 s";
    RunFor(0.2);
    EXPECT_NEAR(Dialog("Root")->localScale().x, 1, 1e-3) << "popped in over 0.5 s";
    EXPECT_NEAR(Dialog("Close")->GetComponent<engine::Image>()->color.a, 0.7f, 1e-3) << "over a dimmed screen";

    PressAt(Dialog("Close")->position() + engine::Vec3{0, 700, 0});
    EXPECT_FALSE(UIManager::Instance()->IsTheUIShowing("GetPropUI")) << "a tap anywhere closes it";
    // The manager stops counting the dialog as showing at once, but its view needs this time to
    // finish the closing animation.
    RunFor(0.4);
    EXPECT_FALSE(UIManager::Instance()->View("GetPropUI")->activeSelf()) << "hidden once it popped out";

    // The dialog is reused for the next reward.
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_ADD, {Reward(30, GamePropType::Number, 1)});
    EXPECT_EQ(DialogText("Root/Tree/TreeNum"), "×30");
    EXPECT_TRUE(Dialog("Root/bg/PropIcon_Number")->activeSelf());
    EXPECT_FALSE(Dialog("Root/bg/PropIcon_Direction")->activeSelf());
}

TEST_F(RewardTest, ARewardOfNothingGrantsNothingAndTheDialogRefusesABadArgument) {
    Start();
    LogLines errors;
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_ADD, {Reward(10, GamePropType::Number, 0)});
    // Here the number is good but the type names no prop. Each refusal logs one line, which gives
    // the two counted below.
    MessageCenter::Instance()->SendNotification(MessageID::UI_PROP_ADD, {Reward(10, GamePropType::Count, 3)});
    EXPECT_EQ(props().GetPropNum(GamePropType::Number), 1);
    EXPECT_FALSE(UIManager::Instance()->IsTheUIShowing("GetPropUI"));
    EXPECT_EQ(errors.lines.size(), 2u);

    UIManager::Instance()->ShowGameUI("GetPropUI", {std::string("ten trees")});
    EXPECT_FALSE(UIManager::Instance()->IsTheUIShowing("GetPropUI")) << "it closes itself instead of showing old texts";
    EXPECT_TRUE(errors.Contains("GetPropUI opened without a prop reward"));
}

TEST_F(RewardTest, StoredAndGrantedCountsAreHeldBetweenNoneAndNineHundredNinetyNine) {
    Start();
    // One owned and 5000 more are held at 999; taking 7000 from that stops at 0 instead of -6001.
    props().AddProp(GamePropType::Number, 5000);
    EXPECT_EQ(props().GetPropNum(GamePropType::Number), GameProp::kMaxCount);
    props().AddProp(GamePropType::Number, -7000);
    EXPECT_EQ(props().GetPropNum(GamePropType::Number), 0);

    // These values are stored without passing through AddProp, so LoadData has to limit them
    // itself: 123456 comes back as the maximum and -4 as 0.
    engine::PlayerPrefs::SetInt("Orvane.Game.Match.ITME1", 123456);
    engine::PlayerPrefs::SetInt("Orvane.Game.Match.AD_ITME1", -4);
    props().LoadData();
    EXPECT_EQ(props().GetPropNum(GamePropType::Direction), GameProp::kMaxCount);
    EXPECT_EQ(props().GetADPropNum(GamePropType::Direction), 0);
}
