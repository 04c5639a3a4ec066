#include "engine/Time.h"
#include "core/CommonFunction.h"
#include "tests/hud/HudFixture.h"
#include "ui/GameLanguage.h"

namespace {

constexpr const char* kBox = "GameProp/CenterSize/PropDoubleScore/PropDoubleScore";
constexpr const char* kLabel = "GameProp/CenterSize/PropDoubleScore/PropDoubleScore/CountDown";
constexpr const char* kVideoMark = "GameProp/CenterSize/PropDoubleScore/PropDoubleScore/DoubleScoreAD";

class BoxTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Whole minutes pass in these tests; a quarter-second clock keeps them short and exact.
        backend->SetStep(0.25);
    }
    // A score change, after which the HUD looks at the box's waiting time; returns when the score shows.
    void Score() {
        // The amount does not matter to the tests; the change itself is what they need.
        PlayerData::Instance()->OnUpdateScore(10);
        RunFor(0.5);
    }
    static double Now() { return engine::Time::time(); }
    // Runs until the box is offered, for at most the given seconds; returns the seconds waited.
    double RunUntilOffered(double atMost) {
        // Returns 0 if the box is already visible. Running out of time also returns normally, so
        // callers check the box themselves before relying on it.
        const double from = Now();
        while (!Shown(kBox) && Now() - from < atMost) Frames(1);
        return Now() - from;
    }
    // Runs one double-score period to its end, checking the count-down it shows.
    void RunCountDown() {
        // Must be called right after the period begins, since the first label read is 01:59.
        EXPECT_EQ(TextOf(kLabel), "01:59");
        EXPECT_EQ(board()->scoredouble, 2);
        RunFor(1);
        EXPECT_EQ(TextOf(kLabel), "01:58");
        // 118 seconds take 01:58 down to 00:00, and the box is still visible at zero.
        RunFor(118);
        EXPECT_EQ(TextOf(kLabel), "00:00");
        EXPECT_TRUE(Shown(kBox));
        // The last second has to run out too; the extra 0.25 s is one frame of margin.
        RunFor(1.25);
        EXPECT_FALSE(Shown(kBox)) << "the period is over";
        EXPECT_EQ(board()->scoredouble, 1);
    }
};

}  // namespace

TEST_F(BoxTest, TheFirstBoxIsFreeThenBoxesNeedAVideoAndWaitsShortenAfterTwo) {
    Start();
    Score();
    const double need = hud()->boxNeedTime();
    EXPECT_GE(need, 120);
    EXPECT_LT(need, 180);
    EXPECT_EQ(need, std::floor(need)) << "whole seconds";
    // The limit of 200 lies above the longest possible wait, which is under 180 seconds.
    const double waited = RunUntilOffered(200);
    ASSERT_TRUE(Shown(kBox));
    // The tolerance covers the half second already spent in Score and the quarter-second frames.
    EXPECT_NEAR(waited, need, 1.0) << "offered when its waiting time is over";
    EXPECT_FALSE(Shown(kVideoMark)) << "the first box of a player is free";
    EXPECT_FALSE(Raised("Game_Video_pointBuff_Show"));
    Press(kBox);
    EXPECT_FALSE(PlayerData::Instance()->isBoxWatchAd()) << "the free box is used up";
    RunCountDown();

    // The second box of the run waits as long again and needs a video.
    RunUntilOffered(200);
    ASSERT_TRUE(Shown(kBox));
    EXPECT_GE(hud()->boxNeedTime(), 120);
    EXPECT_LT(hud()->boxNeedTime(), 180);
    EXPECT_TRUE(Shown(kVideoMark));
    EXPECT_TRUE(Raised("Game_Video_pointBuff_Show"));
    Press(kBox);
    EXPECT_TRUE(Raised("Game_Video_pointBuff_Clicked"));
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(pointBuff)"), 1);
    EXPECT_EQ(board()->scoredouble, 1) << "nothing until the video is watched";
    // Pressed again while the first request is unanswered; the request count must stay at 1.
    Press(kBox);
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(pointBuff)"), 1) << "one video at a time";
    VideoWatched();
    EXPECT_TRUE(Raised("Game_Video_pointBuff_Success"));
    RunCountDown();

    // From the third box on the waits are short.
    Score();
    // A wait below 60 seconds fits inside the 120-second period that just ended, which is why the
    // box is visible without further waiting.
    EXPECT_GE(hud()->boxNeedTime(), 30);
    EXPECT_LT(hud()->boxNeedTime(), 60);
    EXPECT_TRUE(Shown(kBox)) << "its short wait passed during the last period";
}

TEST_F(BoxTest, ANewGameEndsTheRunningCountDown) {
    Start();
    Score();
    RunUntilOffered(200);
    Press(kBox);
    RunFor(5);
    // Five seconds after 01:59.
    ASSERT_EQ(TextOf(kLabel), "01:54");
    rules()->ResetGame(0, 0);
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_PLAYGAMESTART);
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(board()->scoredouble, 1);
    RunFor(3);
    // The label is hidden but keeps its last text, so an unchanged value shows that nothing is
    // still counting.
    EXPECT_EQ(TextOf(kLabel), "01:54") << "the old count-down no longer runs";
}

TEST_F(BoxTest, TheWaitOfTheLastGameDoesNotEndInTheNext) {
    Start();
    Score();
    const double need = hud()->boxNeedTime();
    ASSERT_GT(need, 0);
    RunFor(10);
    rules()->ResetGame(0, 0);
    MessageCenter::Instance()->SendNotification(MessageID::UI_GAME_PLAYGAMESTART);
    ASSERT_EQ(hud()->boxNeedTime(), -1);
    // Past the end of the old wait, with no score yet in the new game: nothing has looked at the box.
    RunFor(need);
    EXPECT_EQ(hud()->boxNeedTime(), -1) << "the old wait ended in the new game and drew its wait";
    EXPECT_FALSE(Shown(kBox));
    Score();
    EXPECT_GE(hud()->boxNeedTime(), 120) << "the new game's wait is drawn at its first score";
}

TEST_F(BoxTest, ABoxVideoThatComesBackAfterTheGameEndedOpensNothing) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyIsBoxWatchAd, 0);
    Start();
    Score();
    RunUntilOffered(200);
    ASSERT_TRUE(Shown(kVideoMark));
    Press(kBox);
    ASSERT_EQ(bridge->Count("loadAndShowRewardVideoAD(pointBuff)"), 1);
    MessageCenter::Instance()->SendNotification(MessageID::GAME_OVER);
    VideoWatched();
    EXPECT_FALSE(Raised("Game_Video_pointBuff_Success"));
    EXPECT_EQ(board()->scoredouble, 1);
    EXPECT_FALSE(Shown(kBox));
}

TEST_F(BoxTest, ABoxWhoseVideoIsNotReadyIsWithdrawnWithANotice) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyIsBoxWatchAd, 0);
    Start();
    Score();
    RunUntilOffered(200);
    ASSERT_TRUE(Shown(kBox));
    bridge->answers["isReadyRewardVideo"] = "false";
    Notifications heard({MessageID::UI_GAME_SHOW_HINT});
    Press(kBox);
    EXPECT_FALSE(Shown(kBox));
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(pointBuff)"), 0);
    ASSERT_EQ(heard.Count(MessageID::UI_GAME_SHOW_HINT), 1);
    EXPECT_EQ(std::any_cast<std::string>(heard.received[0].second[0]), "广告还没有准备好，请稍后再试");
}

TEST_F(BoxTest, TheHudsOwnTextsFollowALanguageSwitchAtOnce) {
    // The bonus box's caption while it is offered, and the tip of the prop being chosen.
    Start();
    Score();
    RunUntilOffered(200);
    ASSERT_TRUE(Shown(kBox));
    Press("GameProp/CenterSize/PropBtn/Number/PropNumber");
    ASSERT_TRUE(EndlessGameUI::IsUsingProp());
    const std::string tip = "GameProp/CenterSize/UsePropHollow/UseTip";
    for (const EAppLanguage language : {EAppLanguage::English, EAppLanguage::Chinese}) {
        GameLanguage::Choose(language);
        EXPECT_EQ(TextOf(kLabel), CommonFunction::GetConstString(19, language));
        EXPECT_EQ(TextOf(tip), CommonFunction::GetConstString(15, language));
    }
}
