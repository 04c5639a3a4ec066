// The desktop behaves like a phone's SDK: a rewarded video is an overlay with a count-down that ends as the
// settings say, interstitials close, the banner follows its rotation, the native ad fills its rectangle,
// the back key closes an ad or asks whether to quit, and analytics land in analytics.jsonl.
#include <fstream>
#include <functional>

#include "engine/Button.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/KeyValueStore.h"
#include "engine/Text.h"
#include "nlohmann/json.hpp"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/RewardVideoStandIn.h"
#include "tests/platform/PlatformFixture.h"
#include "tests/support/LogLines.h"

namespace {

// Reads a file that holds one JSON value per line. A file that cannot be opened gives an empty
// list, and a broken or half-written line makes parse throw, which fails the test.
std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Presses a button from code. A failed ASSERT leaves this helper only, so the calling test goes on
// after it.
void Click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    ASSERT_NE(object->GetComponent<engine::Button>(), nullptr);
    object->GetComponent<engine::Button>()->Click();
}

}  // namespace

// Each outcome of the stand-in video, through the whole chain: the ads manager, the bridge, the overlay,
// the callback to "InlandSdk", and exactly one result event.
TEST_F(DesktopTest, TheVideoOverlayCountsDownAndEndsAsTheSettingsSay) {
    struct Case {
        const char* name;
        const char* settings;
        bool pressClose;
        // The kind of event and the placement joined by a space, as the two handlers below write
        // them.
        std::string expected;
        double lastsAtMost;  // seconds of frames before the result
    };
    // The limits leave a little room for frames of 0.25 s: a full video of 5 s may take 5.75 s, or
    // 23 frames. The one given up half way through 4 s may take 2.75 s, so a video that ran to its
    // end would fail. The last two cases must answer within two frames.
    const std::vector<Case> cases = {
        {"completes", R"({"rewardVideo": {"seconds": 5, "outcome": "complete"}})", false, "watched revive", 5.75},
        {"closed by the player", R"({"rewardVideo": {"seconds": 5}})", true, "failed revive", 1.0},
        {"given up half way", R"({"rewardVideo": {"seconds": 4, "outcome": "close"}})", false, "failed revive", 2.75},
        {"fails to play", R"({"rewardVideo": {"outcome": "fail"}})", false, "failed revive", 2.25},
        {"not ready", R"({"isReadyRewardVideo": false})", false, "failed revive", 0.5},
        {"ads off", R"({"includeAD": false})", false, "failed revive", 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one test, so the fixture is rebuilt by hand for each. The framework's
        // own TearDown then matches the SetUp of the last case.
        TearDown();
        SetUp();
        UseDesktop(c.settings);
        LogLines quiet(engine::LogType::Warning);
        GameADManager* ads = GameADManager::instance();
        // The handlers below write into this list by reference. It is declared before the
        // subscriptions, so it is destroyed after them.
        std::vector<std::string> events;
        const Subscription watched = ads->eventAwardVideoCallBack.Add([&](const std::string& p) { events.push_back("watched " + p); });
        const Subscription failed = ads->eventAwardVideoFailed.Add([&](const std::string& p) { events.push_back("failed " + p); });
        ads->PlayAwardVideo(AwardAdType::revive);
        // One frame passes before the close button is looked up, and the counter below starts at 1
        // to include it.
        Run(1);
        if (c.pressClose) Click(Overlay("SdkRewardVideo/Close"));
        int frames = 1;
        // The cap of 100 frames, or 25 s, keeps the test from hanging when no result comes.
        while (events.empty() && frames < 100) {
            Run(1);
            ++frames;
        }
        EXPECT_EQ(events, std::vector<std::string>{c.expected});
        EXPECT_LE(frames * kStep, c.lastsAtMost);
        // Two more seconds give a late second result the chance to show itself, such as a
        // completion after the player has closed the video.
        Run(8);
        EXPECT_EQ(events.size(), 1u);
        EXPECT_EQ(Overlay("SdkRewardVideo"), nullptr) << "the overlay is gone";
    }
}

TEST_F(DesktopTest, TheCountDownShowsTheSecondsLeftAndTheBackKeyClosesTheVideo) {
    UseDesktop(R"({"rewardVideo": {"seconds": 3}})");
    GameADManager* ads = GameADManager::instance();
    std::vector<std::string> events;
    const Subscription failed = ads->eventAwardVideoFailed.Add([&](const std::string& p) { events.push_back(p); });
    ads->PlayAwardVideo("propdirection");
    engine::GameObject* overlay = Overlay("SdkRewardVideo");
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->FindChild("CountDown/Txt_Seconds")->GetComponent<engine::Text>()->text, "3");
    // 3 - 1.25 leaves 1.75 s, and the display must say 2. The hint text has to carry the same
    // number.
    Run(5);  // 1.25 s
    EXPECT_EQ(overlay->FindChild("CountDown/Txt_Seconds")->GetComponent<engine::Text>()->text, "2");
    EXPECT_NE(overlay->FindChild("Txt_Hint")->GetComponent<engine::Text>()->text.find("2"), std::string::npos);
    // ExitSDK stands for the back key. With a video open it closes the video, and the player gets
    // the failed event with the placement name passed in above.
    InlandSdkTools::instance()->ExitSDK();
    Run(2);
    EXPECT_EQ(events, std::vector<std::string>{"propdirection"});
    EXPECT_EQ(Overlay("SdkRewardVideo"), nullptr);
}

TEST_F(DesktopTest, InterstitialsCloseAndAnInterstitialVideoOnlyAfterItsCountDown) {
    UseDesktop(R"({"interstitialVideo": {"seconds": 2}})");
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->LoadAndShowInterstitial("restart");
    ASSERT_NE(Overlay("SdkInterstitial"), nullptr);
    // A plain interstitial can be closed from the start, without any count-down.
    EXPECT_TRUE(Overlay("SdkInterstitial/Close")->activeSelf());
    Click(Overlay("SdkInterstitial/Close"));
    Run(1);
    EXPECT_EQ(Overlay("SdkInterstitial"), nullptr);

    // The video uses the same overlay name as the plain interstitial, so the first one had to be
    // gone before this check means anything.
    sdk->LoadAndShowInterstitialVideoAd("failed");
    ASSERT_NE(Overlay("SdkInterstitial"), nullptr);
    EXPECT_FALSE(Overlay("SdkInterstitial/Close")->activeSelf());
    sdk->ExitSDK();  // the back key does not skip an unskippable video
    Run(1);
    EXPECT_NE(Overlay("SdkInterstitial"), nullptr);
    // With the frame above this makes 9 frames, or 2.25 s, just past the 2 s of the settings. The
    // close button appears then, and the same back key that did nothing before now works.
    Run(8);
    EXPECT_TRUE(Overlay("SdkInterstitial/Close")->activeSelf());
    sdk->ExitSDK();
    Run(1);
    EXPECT_EQ(Overlay("SdkInterstitial"), nullptr);

    // A second settings text needs a new start, and the SDK object is fetched again afterwards
    // because the earlier pointer belongs to the state just torn down.
    TearDown();
    SetUp();
    UseDesktop(R"({"isReadyInterstitial": false})");
    InlandSdkTools::instance()->LoadAndShowInterstitial("restart");
    EXPECT_EQ(Overlay("SdkInterstitial"), nullptr) << "none ready, none shown";
}

TEST_F(DesktopTest, TheBannerStripFollowsTheRotationAtTheBottomEdge) {
    UseDesktop();
    GameADManager::instance()->Initialize();
    engine::GameObject* banner = Overlay("SdkBanner");
    ASSERT_NE(banner, nullptr);
    // The canvas has its origin in the middle. A strip 150 high on a canvas of 1920 has its centre
    // at -885, so its lower edge lies at -960, exactly the bottom.
    EXPECT_FLOAT_EQ(banner->localPosition().y, -(1920 - 150) / 2.0f);
    // After 25 s the banner must be in its hidden phase, and 5 s later it must be back.
    Run(100);  // 25 s
    EXPECT_EQ(Overlay("SdkBanner"), nullptr);
    Run(20);  // 5 s
    EXPECT_NE(Overlay("SdkBanner"), nullptr);
}

TEST_F(DesktopTest, TheNativeAdFillsTheRectangleGivenInWindowPixels) {
    UseDesktop();
    InlandSdkTools* sdk = InlandSdkTools::instance();
    ASSERT_TRUE(sdk->isReadyNative());
    pictures().window = {540, 960};  // half the canvas: two canvas units per pixel
    // A frame runs after the window size changes, before the rectangle is converted.
    Run(1);
    // The arguments are left, top, width and height in pixels, with y counted downwards. The
    // centre in x is 70 + 200 = 270, the middle of 540, which gives 0. In y it is 230 + 100 = 330
    // pixels from the top, or 660 units, which gives 960 - 660 = 300. The size doubles to 800 by
    // 400.
    sdk->LoadAndShowNative("setting", 70, 230, 400, 200);
    engine::GameObject* frame = Overlay("SdkNative");
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->size().x, 800, 0.5);
    EXPECT_NEAR(frame->size().y, 400, 0.5);
    EXPECT_NEAR(frame->position().x, 0, 0.5);
    EXPECT_NEAR(frame->position().y, 960 - 2 * (230 + 100), 0.5);
    sdk->HideNativeAd();
    Run(1);
    EXPECT_EQ(Overlay("SdkNative"), nullptr);
}

TEST_F(DesktopTest, TheBackKeyAsksWhetherToQuitAndQuitsOnYes) {
    UseDesktop();
    ScreenRecorder screens;
    LogLines quiet;
    InlandSdkTools::instance()->ExitSDK();
    ASSERT_EQ(screens.boxes.size(), 1u);
    // This refers to an element of the recorder's list, so it holds only while no further box is
    // added.
    const MessageInfo& question = screens.boxes[0];
    EXPECT_EQ(question.Title, 200u);
    EXPECT_EQ(question.Info, 201u);
    EXPECT_EQ(question.Type, MessageBoxType::YesAndNo);
    // Asking must not quit by itself. Only the action behind the yes button sets the request.
    EXPECT_FALSE(engine::Application::quitRequested());
    ASSERT_TRUE(question.SureAction);
    question.SureAction();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(DesktopTest, AnalyticsEventsAreWrittenInOrderAndTheOtherCallsAreAnswered) {
    // One settings text covers a switch, a nested switch, a number and config values of three
    // types. The pointer returned is not owned here: the application keeps the bridge.
    DesktopJavaBridge* desktop = UseDesktop(R"({"includeAD": false, "showState": {"share": false}, "getAge": 12,
                                                "config": {"level_cap": 40, "title": "hi", "ratio": 0.5}})");
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->CustomEvent("AD_Finish_revive");
    sdk->LevelStart("1", "endless");
    sdk->CustomEventMap("Score", "band", "1000");
    sdk->LevelFinish("1");
    // The file is read while the bridge is still alive, so events must reach it without waiting
    // for the bridge to close.
    const auto events = JsonLines(desktop->analyticsFile());
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["call"], "CustomEvent");
    EXPECT_EQ(events[0]["args"], nlohmann::json::array({"AD_Finish_revive"}));
    // The name written is that of the bridge call, which differs from the method: LevelStart gives
    // startLevel, LevelFinish gives finishLevel.
    EXPECT_EQ(events[1]["call"], "startLevel");
    EXPECT_EQ(events[2]["args"], nlohmann::json::array({"Score", "band", "1000"}));
    EXPECT_EQ(events[3]["call"], "finishLevel");
    // Equal times are allowed, since all the calls can fall within one millisecond.
    EXPECT_LE(events[0]["time_ms"].get<std::int64_t>(), events[3]["time_ms"].get<std::int64_t>());

    EXPECT_FALSE(sdk->IncludeAD());
    EXPECT_FALSE(sdk->ShowState("share"));
    EXPECT_TRUE(sdk->ShowState("incentive_ad_2")) << "a switch the file leaves out keeps its default";
    EXPECT_EQ(sdk->getAge(), 12);
    EXPECT_EQ(sdk->GetConfigInt("level_cap"), 40);
    EXPECT_EQ(sdk->GetConfigString("title"), "hi");
    EXPECT_DOUBLE_EQ(sdk->GetConfigDouble("ratio"), 0.5);
    // The bound also checks the unit: a time in seconds would be about a thousand times smaller.
    EXPECT_GT(sdk->GetStandardTime(), 1600000000000);
    EXPECT_TRUE(sdk->CopyContent("QQ 12345"));
    EXPECT_EQ(pictures().clipboard, "QQ 12345");
    sdk->GotoMarket();
    Run(2);
    EXPECT_FALSE(sdk->IsGotoMarket) << "coming back from the store page";

    LogLines warnings(engine::LogType::Warning);
    // Both calls must return an empty text, but only the first may log a warning.
    EXPECT_EQ(desktop->Call("noSuchMethod", {}), "");
    EXPECT_EQ(desktop->Call("noSuchMethod", {}), "");
    EXPECT_EQ(warnings.lines.size(), 1u) << "an unknown call is said once";
}

TEST_F(DesktopTest, PagesOnlyAPhoneOpensAreToldToThePlayerInTheirLanguage) {
    // The store page (rate now), the account button and the other pages of the SDK each answer with a toast.
    struct Case {
        const char* name;
        // Takes the SDK as a parameter, so the table holds no pointer to it and the loop passes in
        // the current instance.
        std::function<void(InlandSdkTools&)> call;
        const char* chinese;
        const char* english;
    };
    const Case cases[] = {
        {"the store page", [](InlandSdkTools& sdk) { sdk.GotoMarket(); }, "在手机上，这里会打开本游戏在应用商店的页面",
         "On a phone, this opens the game's page in the app store"},
        {"the account centre", [](InlandSdkTools& sdk) { sdk.showUserCenter(); }, "在手机上，这里会打开用户中心",
         "On a phone, this opens your account centre"},
        {"the privacy policy", [](InlandSdkTools& sdk) { sdk.showPrivacyPolicyDetail(); }, "在手机上，这里会打开隐私政策",
         "On a phone, this opens the privacy policy"},
    };
    UseDesktop();
    MakeMain()->AddComponent<PlayerData>();
    for (const EAppLanguage language : {EAppLanguage::Chinese, EAppLanguage::English}) {
        // The language changes in the stored preferences while the same bridge goes on running, so
        // a text chosen once at the start would fail in the second round.
        engine::PlayerPrefs::SetInt(PlayerData::kKeyLanguage, static_cast<int>(language));
        for (const Case& c : cases) {
            // A new recorder for each case starts with empty lists and stops listening at the end
            // of the pass. The comparison of the whole list then also proves that there was just
            // one toast.
            ScreenRecorder screens;
            c.call(*InlandSdkTools::instance());
            EXPECT_EQ(screens.hints, std::vector<std::string>{language == EAppLanguage::English ? c.english : c.chinese}) << c.name;
        }
    }
}

TEST_F(DesktopTest, TheAdStandInsSayWhatTheyStandForInThePlayersLanguage) {
    // No placement name (such as "failed") reaches the screen, and no label mixes the two languages.
    struct Case {
        const char* name;
        std::function<void(InlandSdkTools&)> show;
        const char* overlay;
        std::vector<std::pair<const char*, std::pair<const char*, const char*>>> labels;  // path: Chinese, English
    };
    const Case cases[] = {
        {"the banner", [](InlandSdkTools& sdk) { sdk.ShowBannerAd("main", true); }, "SdkBanner",
         {{"Txt_Title", {"横幅广告位", "Banner ad space"}}}},
        {"an interstitial after a lost game", [](InlandSdkTools& sdk) { sdk.LoadAndShowInterstitialVideoAd("failed"); }, "SdkInterstitial",
         {{"Panel/Txt_Title", {"插屏广告", "Full-screen ad"}}, {"Panel/Txt_Placement", {"在手机上，这里会播放一段广告", "On a phone, an ad plays here"}}}},
    };
    UseDesktop();
    MakeMain()->AddComponent<PlayerData>();
    for (const EAppLanguage language : {EAppLanguage::Chinese, EAppLanguage::English}) {
        engine::PlayerPrefs::SetInt(PlayerData::kKeyLanguage, static_cast<int>(language));
        for (const Case& c : cases) {
            c.show(*InlandSdkTools::instance());
            Run(1);
            ASSERT_NE(Overlay(c.overlay), nullptr) << c.name;
            for (const auto& [path, texts] : c.labels) {
                // The paths in the table start below the overlay, so its name is put in front, as
                // in SdkInterstitial/Panel/Txt_Title.
                const std::string shown = Overlay(std::string(c.overlay) + "/" + path)->GetComponent<engine::Text>()->text;
                EXPECT_EQ(shown, language == EAppLanguage::English ? texts.second : texts.first) << c.name << " " << path;
            }
            // The overlay is removed by hand so that the next language is checked on a new one,
            // not on labels left from this round.
            engine::GameObject::Destroy(Overlay(c.overlay));
            Run(1);
        }
    }
}

TEST_F(DesktopTest, AnalyticsEventsThatCannotBeWrittenAreCountedInTheLog) {
    const std::filesystem::path file = folder / "analytics.jsonl";
    // Declared outside the inner block so that it outlives the bridge and catches what the bridge
    // logs when it is destroyed.
    LogLines errors;
    {
        // Built directly instead of through UseDesktop, because the test must decide when it is
        // destroyed: at the closing brace.
        DesktopJavaBridge desktop(folder);
        // A folder where the file should be: no event can be appended.
        std::filesystem::create_directories(file);
        // Three events are lost, but only the first failure is logged, so a full disk or the like
        // does not flood the log.
        for (int i = 0; i < 3; ++i) desktop.Call("CustomEvent", {"lost " + std::to_string(i)});
        EXPECT_EQ(errors.lines, (std::vector<std::string>{"desktop SDK: cannot write " + file.string()}));
        std::filesystem::remove(file);
        // The first event that gets through reports how many were lost before it. The lost ones
        // are not written later, so the file holds one line.
        desktop.Call("CustomEvent", {"kept"});
        EXPECT_EQ(errors.Count("desktop SDK: 3 analytics events could not be written to " + file.string()), 1);
        EXPECT_EQ(JsonLines(file).size(), 1u);

        std::filesystem::remove(file);
        std::filesystem::create_directories(file);
        desktop.Call("CustomEvent", {"lost at the end"});
        // Clears the messages logged so far, which leaves only the line written by the destructor
        // for the last check. That line says 1 and not 4, because the count began again after the
        // three were reported.
        errors.lines.clear();
    }
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"desktop SDK: 1 analytics event could not be written to " + file.string()}))
        << "the count of a run that ends while writing fails";
}
