/*
 * Presses the HUD's corner buttons and checks what reaches the recording bridge or the screen
 * manager, then checks when buttons are hidden and how TweenNumber counts. The bridge answers that
 * decide a button's visibility are set before Start builds the HUD.
 */
#include "engine/Application.h"
#include "tests/hud/HudFixture.h"
#include "ui/GameLanguage.h"
#include "ui/TutorialsUI/TutorialsData.h"
#include "ui/TweenNumber.h"

namespace {

class ButtonsTest : public HudTest {};

}  // namespace

TEST_F(ButtonsTest, ShareSendsTheGamesTextAndTheOtherButtonsOpenTheirScreens) {
    Start();
    Press("TopRight/Share");
    // The bridge records a call with its arguments, so counting the full string checks the wording
    // too.
    EXPECT_EQ(bridge->Count(std::string("share(Hi！安利你一款超好玩的休闲游戏《") + engine::Application::productName +
                            "》，快到各大应用市场搜索下载吧！)"),
              1);
    GameLanguage::Choose(EAppLanguage::English);
    Press("TopRight/Share");
    EXPECT_EQ(bridge->Count(std::string("share(Hi! Try ") + engine::Application::productName +
                            ", a relaxing merge puzzle - find it in your app store!)"),
              1)
        << "in the player's language";
    LogLines errors;
    for (const char* button : {"TopRight/Rate", "TopRight/Setting"}) {
        const std::string screen = std::string(button) == "TopRight/Rate" ? "RateUI" : "GameSettingUI";
        Press(button);
        // The screen opens, or is reported missing while it has no template yet.
        EXPECT_TRUE(UIManager::Instance()->CurrentView_Name() == screen ||
                    errors.Count("The Game view/ui [ " + screen + " ] is not exist") == 1)
            << screen;
        UIManager::Instance()->CloseGameUI(screen);
        RunFor(0.6);
    }
}

TEST_F(ButtonsTest, ShareAndRateShowOnlyWhereTheSdkOffersThem) {
    bridge->answers["showState"] = "false";
    bridge->answers["showMarket"] = "false";
    Start();
    EXPECT_FALSE(Shown("TopRight/Share"));
    EXPECT_FALSE(Shown("TopRight/Rate"));
    EXPECT_TRUE(Shown("TopRight/Setting"));
}

TEST_F(ButtonsTest, ThePropButtonsAreHiddenDuringTheFirstGameTutorial) {
    Start();
    // The flag is changed before the event that makes the HUD look at it; the checks follow at
    // once, with no frame run between.
    PlayerData::Instance()->SetmIsNewTutorials(true);
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_PLAYGAMESTART);
    EXPECT_FALSE(Shown("GameProp/CenterSize/PropBtn/Number/PropNumber"));
    EXPECT_FALSE(Shown("GameProp/CenterSize/PropBtn/Direction/PropDirection"));
    PlayerData::Instance()->SetmIsNewTutorials(false);
    TutorialsData::eventUpdateTutorials().Invoke();
    EXPECT_TRUE(Shown("GameProp/CenterSize/PropBtn/Number/PropNumber")) << "back when the tutorial screen closes";
    EXPECT_TRUE(Shown("GameProp/CenterSize/PropBtn/Direction/PropDirection"));
}

TEST_F(ButtonsTest, ANumberCountsFromWhatTheTextShowsAndIgnoresTheSameTargetTwice) {
    Start();
    engine::GameObject* object = engine::GameObject::Create("Number", UIManager::Instance()->View("EndlessGameUI"));
    auto* text = object->AddComponent<engine::Text>();
    auto* counter = object->AddComponent<TweenNumber>();
    for (const char* shown : {"score", "", "99999999999999"}) {
        text->text = shown;
        // Going to 0 first gives the counter another target, or the 50 of the last round would
        // make the next call a repeat and be ignored. The text is set again afterwards because
        // this call may have written to it.
        counter->TweenTo(0, 0, 0);
        text->text = shown;
        counter->TweenTo(50, 0.1f, 0);
        Frames(1);
        // stoi throws on a text that is no number or exceeds an int, so this also proves that the
        // odd start was replaced within one frame.
        EXPECT_LT(std::stoi(text->text), 50) << "from 0 when the text shows \"" << shown << "\"";
        RunFor(0.15);
        EXPECT_EQ(text->text, "50");
    }
    text->text = "7";
    counter->TweenTo(50, 0.1f, 0);
    RunFor(0.15);
    EXPECT_EQ(text->text, "7") << "already counting to 50";
}
