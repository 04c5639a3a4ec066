#include <fstream>

#include "core/Scheduler.h"
#include "nlohmann/json.hpp"
#include "platform/DesktopJavaBridge.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"
#include "tests/core/CoreFixture.h"

namespace {

std::vector<nlohmann::json> JsonLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

class PlatformTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        MakeMain();
    }
    // Frames with the scheduler stepped, as Main steps it.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            loop->Frame();
            Scheduler::Instance.Tick();
        }
    }
    // Replaces the recording bridge with the desktop one.
    DesktopJavaBridge* UseDesktopBridge() {
        auto desktop = std::make_unique<DesktopJavaBridge>(folder);
        DesktopJavaBridge* raw = desktop.get();
        engine::Application::SetJavaBridge(std::move(desktop));
        bridge = nullptr;
        return raw;
    }
};

}  // namespace

TEST_F(PlatformTest, TheBridgeMakesTheNamedCallsAndLivesOnTheObjectTheSdkCallsBack) {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name(), "InlandSdk");
    EXPECT_EQ(sdk->gameObject()->parent(), engine::GameObject::Find("Main"));
    EXPECT_EQ(InlandSdkTools::instance(), sdk);
    sdk->ShowPrivacyPolicy();
    sdk->ShowBannerAd("main", true);
    sdk->ShowBannerAd("main", false);
    sdk->CustomEventMap("Score", "band", "1000");
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{"Initialize()", "showPrivacyPolicy()", "openBannerADBottom(main)",
                                                       "openBannerADTop(main)", "CustomEventMap(Score, band, 1000)"}));
    sdk->GotoMarket();
    EXPECT_TRUE(sdk->IsGotoMarket);
    engine::GameObject::Find("InlandSdk")->SendMessage("GotoMarketCallBack", "");
    EXPECT_FALSE(sdk->IsGotoMarket);
}

TEST_F(PlatformTest, AVideoCallbackCompletesThePlacementRequestedLast) {
    bridge->answers = {{"includeAD", "true"}};
    GameADManager* ads = GameADManager::instance();
    std::vector<std::string> events;
    const Subscription watchedSub = ads->eventAwardVideoCallBack.Add([&](const std::string& p) { events.push_back("watched " + p); });
    const Subscription failedSub = ads->eventAwardVideoFailed.Add([&](const std::string& p) { events.push_back("failed " + p); });
    ads->curShowRewardVideoScene = "replay";
    ads->ShowAwardVideo("replay");
    engine::GameObject::Find("InlandSdk")->SendMessage("ShowAwardVideoCallBack", "something else");
    ads->curShowRewardVideoScene = "revive";
    engine::GameObject::Find("InlandSdk")->SendMessage("ShowAwardVideoFailedCallBack", "");
    EXPECT_EQ(events, (std::vector<std::string>{"watched replay", "failed revive"}));
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(replay)"), 1);
    EXPECT_EQ(bridge->Count("CustomEvent(AD_Finish_replay)"), 1);
}

TEST_F(PlatformTest, TheBannerIsShown25SecondsAndHidden5WhileAdsAreOn) {
    bridge->answers = {{"includeAD", "true"}};
    GameADManager::instance()->Initialize();
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 1);
    Run(99);  // 24.75 s
    EXPECT_EQ(bridge->Count("closeBannerAD()"), 0);
    Run(1);
    EXPECT_EQ(bridge->Count("closeBannerAD()"), 1);
    Run(19);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 1);
    Run(1);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 2);
}

TEST_F(PlatformTest, WithAdsOffNoBannerIsShownAndNoTimerWaits) {
    bridge->answers = {{"includeAD", "false"}};
    GameADManager* ads = GameADManager::instance();
    ads->Initialize();
    ads->ShowInterstitialVideoAd("failed");
    EXPECT_EQ(Scheduler::Instance.TimerCount(), 0u);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 0);
    EXPECT_EQ(bridge->Count("loadAndShowInterstitialVideoAd(failed)"), 0);
}

TEST_F(PlatformTest, TheDesktopRecordsEventsAnswersSwitchesAndQuitsOnExit) {
    std::ofstream(folder / "sdk-settings.json") << R"({"includeAD": false, "showState": {"share": false}})";
    DesktopJavaBridge* desktop = UseDesktopBridge();
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->CustomEvent("AD_Finish_revive");
    sdk->LevelStart("1", "endless");
    EXPECT_FALSE(sdk->IncludeAD());
    EXPECT_FALSE(sdk->ShowState("share"));
    EXPECT_TRUE(sdk->ShowState("incentive_ad_2")) << "a switch the file leaves out keeps its default";
    EXPECT_TRUE(sdk->isReadyRewardVideo());
    const auto events = JsonLines(desktop->analyticsFile());
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["call"], "CustomEvent");
    EXPECT_EQ(events[0]["args"], nlohmann::json::array({"AD_Finish_revive"}));
    EXPECT_EQ(events[1]["call"], "startLevel");
    EXPECT_FALSE(engine::Application::quitRequested());
    sdk->ExitSDK();
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(PlatformTest, TheDesktopVideoSendsExactlyOneCallbackOnTheNextFrame) {
    UseDesktopBridge();
    GameADManager* ads = GameADManager::instance();
    int watched = 0, failed = 0;
    const Subscription watchedSub = ads->eventAwardVideoCallBack.Add([&](const std::string&) { ++watched; });
    const Subscription failedSub = ads->eventAwardVideoFailed.Add([&](const std::string&) { ++failed; });
    ads->curShowRewardVideoScene = "propnumber";
    ads->ShowAwardVideo("propnumber");
    EXPECT_EQ(watched, 0);
    Run(3);
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(failed, 0);
}

TEST_F(PlatformTest, MusicStartsOnceAndTheMuteSwitchHoldsItBack) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    EXPECT_EQ(sound->idlePlayers(), 3u);
    sound->PlayerBG("BGM");
    sound->PlayerBG("BGM");
    EXPECT_EQ(sound->busyPlayers(), 1u);

    sound->SetMusicMute(true);
    Run(2);
    EXPECT_EQ(sound->busyPlayers(), 0u) << "the music faded out";
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(SoundManager::LOCAL_KEY_MUSIC, -1), 0);
    sound->PlayerSound("click");
    sound->PlayerBG("BGM");
    EXPECT_EQ(sound->busyPlayers(), 0u);
    sound->SetMusicMute(false);
    EXPECT_EQ(sound->busyPlayers(), 1u) << "unmuting starts the last track";
}

TEST_F(PlatformTest, AnEffectRequestedAgainTooSoonIsDroppedAndPlayersComeBackAfterTheClip) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    backend->SetStep(0.05);
    Run(1);
    sound->PlayerSound("click");
    Run(1);
    sound->PlayerSound("click");
    EXPECT_EQ(sound->busyPlayers(), 1u) << "0.05 s apart";
    Run(2);
    sound->PlayerSound("click");
    EXPECT_EQ(sound->busyPlayers(), 2u) << "0.15 s after the first";

    sound->PlayerBG("BGM");
    sound->PlayerSound("great");
    EXPECT_EQ(sound->busyPlayers(), 4u);
    EXPECT_EQ(sound->idlePlayers() + sound->busyPlayers(), 7u) << "the pool grew by four";
    // Each one-shot player returns a second after its clip ends; the music plays on.
    Run(200);
    EXPECT_EQ(sound->busyPlayers(), 1u);
}
