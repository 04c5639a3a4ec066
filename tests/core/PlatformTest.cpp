// The SDK bridge, the ads manager and the sound manager, headless, against a bridge that records every call.
#include <any>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "core/CommonFunction.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/ResourceManager.h"
#include "core/Scheduler.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "platform/InlandSdkTools.h"
#include "platform/SoundManager.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/LogLines.h"
#include "ui/HintManager.h"
#include "ui/ScreenAreas.h"

namespace {

// Keeps the texts of the toasts the game asks for.
class HintRecorder : public IObserver {
public:
    // Registers for the object's lifetime: the destructor removes the observer again, so the
    // message center is not left with a pointer to a dead local of the test.
    HintRecorder() { MessageCenter::Instance()->RegisterObserver(this); }
    ~HintRecorder() override { MessageCenter::Instance()->RemoveObserver(this); }
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::UI_GAME_SHOW_HINT};
    }
    void NotificationHandle(std::uint32_t, const MessageContent& content) override {
        // The first item must hold exactly a std::string. any_cast throws std::bad_any_cast for
        // another type, even for a const char*, so a sender that changes the type makes the test
        // fail loudly.
        hints.push_back(std::any_cast<std::string>(content.at(0)));
    }
    std::vector<std::string> hints;
};

// Adds to CoreTest what the platform classes need: a Main object, under which the SDK object is
// placed, the framework screen area, and helpers that play the parts of the frame loop and of the
// Java side.
class PlatformTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The toasts the platform asks the screens for.
        RegisterFrameworkArea();
        MakeMain();
    }
    // Frames with the scheduler stepped, as Main steps it.
    void Run(int frames) {
        // The scheduler ticks after the frame, so timers see the time that frame has reached. With
        // the default step a frame is 0.25 s (100 frames make 25 s in the banner test); the sound
        // tests that count finer set 0.05 s.
        for (int i = 0; i < frames; ++i) {
            loop->Frame();
            Scheduler::Instance().Tick();
        }
    }
    static void SdkSays(const std::string& callback, const std::string& argument = "") {
        // Delivers a callback as the Java side does, by object and method name. The result of
        // SendMessage is dropped, so a misspelt callback name does not fail here; it shows only as
        // a missing effect later in the test.
        InlandSdkTools::instance()->gameObject()->SendMessage(callback, argument);
    }
};

// Every result event of the ads manager, in order, as "watched <placement>" or "failed <placement>".
class VideoResults {
public:
    // Both handlers capture this, so the object must stay where it was built and must not be
    // copied or moved while subscribed. Watched and failed go into one list, which lets a test
    // check their order as well as their number.
    explicit VideoResults(GameADManager* ads)
        : mWatched(ads->eventAwardVideoCallBack.Add([this](const std::string& p) { events.push_back("watched " + p); })),
          mFailed(ads->eventAwardVideoFailed.Add([this](const std::string& p) { events.push_back("failed " + p); })) {}
    std::vector<std::string> events;

private:
    // Declared after events, so they are built after it and destroyed before it; the list the
    // handlers write to outlives both subscriptions.
    Subscription mWatched, mFailed;
};

}  // namespace

TEST_F(PlatformTest, EveryCallReachesItsJavaMethodWithItsArgumentsInOrder) {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    ASSERT_NE(sdk, nullptr);
    EXPECT_EQ(sdk->gameObject()->name(), "InlandSdk");
    EXPECT_EQ(sdk->gameObject()->parent(), engine::GameObject::Find("Main"));
    // Asking again gives the same object, so the SDK is not prepared a second time.
    EXPECT_EQ(InlandSdkTools::instance(), sdk);
    // Each row pairs a call with the exact text the bridge must record. The Java names often
    // differ from the C++ ones (LevelStart becomes startLevel, GameFourum becomes GameForum), and
    // the flag of ShowBannerAd picks between two Java methods. 5000000000 does not fit in 32 bits,
    // so a narrowed argument would show, while 1.5 and 0.25 are exact in binary and print without
    // rounding noise.
    const std::vector<std::pair<std::function<void(InlandSdkTools&)>, std::string>> calls = {
        {[](auto& s) { s.ShowPrivacyPolicy(); }, "showPrivacyPolicy()"},
        {[](auto& s) { s.ExitSDK(); }, "exit()"},
        {[](auto& s) { s.CustomEvent("e"); }, "CustomEvent(e)"},
        {[](auto& s) { s.CustomEventMap("e", "k", "v"); }, "CustomEventMap(e, k, v)"},
        {[](auto& s) { s.LevelStart("l", "s"); }, "startLevel(l, s)"},
        {[](auto& s) { s.LevelFinish("l"); }, "finishLevel(l)"},
        {[](auto& s) { s.IncludeAD(); }, "includeAD()"},
        {[](auto& s) { s.ShowState("share"); }, "showState(share)"},
        {[](auto& s) { s.ShowMarket(); }, "showMarket()"},
        {[](auto& s) { s.loadRewardVideo(); }, "loadRewardVideo()"},
        {[](auto& s) { s.isReadyRewardVideo(); }, "isReadyRewardVideo()"},
        {[](auto& s) { s.LoadAndShowRewardVideoAD("p"); }, "loadAndShowRewardVideoAD(p)"},
        {[](auto& s) { s.loadInterstitial(); }, "loadInterstitial()"},
        {[](auto& s) { s.LoadAndShowInterstitial("p"); }, "loadAndShowInterstitialAD(p)"},
        {[](auto& s) { s.loadInterstitialVideoAd(); }, "loadInterstitialVideoAd()"},
        {[](auto& s) { s.LoadAndShowInterstitialVideoAd("p"); }, "loadAndShowInterstitialVideoAd(p)"},
        {[](auto& s) { s.loadNative(); }, "loadNative()"},
        {[](auto& s) { s.isReadyNative(); }, "isReadyNative()"},
        {[](auto& s) { s.LoadAndShowNative("p", 1, 2, 3, 4); }, "loadAndShowNative(p, 1, 2, 3, 4)"},
        {[](auto& s) { s.HideNativeAd(); }, "hideNativeAd()"},
        {[](auto& s) { s.ShowBannerAd("main", true); }, "openBannerADBottom(main)"},
        {[](auto& s) { s.ShowBannerAd("main", false); }, "openBannerADTop(main)"},
        {[](auto& s) { s.HideBannerAd(); }, "closeBannerAD()"},
        {[](auto& s) { s.showUserCenter(); }, "showUserCenter()"},
        {[](auto& s) { s.GotoMarket(); }, "gotoMarket()"},
        {[](auto& s) { s.Share("t"); }, "share(t)"},
        {[](auto& s) { s.CallPhone("110"); }, "callPhone(110)"},
        {[](auto& s) { s.CopyContent("t"); }, "copyContent(t)"},
        {[](auto& s) { s.skipQQChat("1"); }, "skipQQChat(1)"},
        {[](auto& s) { s.BindAccount(); }, "BindAccount()"},
        {[](auto& s) { s.login(); }, "login()"},
        {[](auto& s) { s.showUserProtocolDetail(); }, "showUserProtocolDetail()"},
        {[](auto& s) { s.showPrivacyPolicyDetail(); }, "showPrivacyPolicyDetail()"},
        {[](auto& s) { s.realNameCertification(); }, "realNameCertification()"},
        {[](auto& s) { s.addGameCenterLaunchListener(); }, "addGameCenterLaunchListener()"},
        {[](auto& s) { s.launchGameCenter(); }, "launchGameCenter()"},
        {[](auto& s) { s.LeisureGameSubject(); }, "LeisureGameSubject()"},
        {[](auto& s) { s.GameFourum(); }, "GameForum()"},
        {[](auto& s) { s.GameRecommend(); }, "GameRecommend()"},
        {[](auto& s) { s.isSupportBindAccount(); }, "isSupportBindAccount()"},
        {[](auto& s) { s.isAgreePolicy(); }, "isAgreePolicy()"},
        {[](auto& s) { s.isRealNameCertification(); }, "isRealNameCertification()"},
        {[](auto& s) { s.isSupportGameLaunchPrivilege(); }, "isSupportGameLaunchPrivilege()"},
        {[](auto& s) { s.isTestEnv(); }, "isTestEnv()"},
        {[](auto& s) { s.ShowAdTip(); }, "showADTip()"},
        {[](auto& s) { s.isReadyInterstitial(); }, "isReadyInterstitial()"},
        {[](auto& s) { s.isReadyInterstitialVideoAd(); }, "isReadyInterstitialVideoAd()"},
        {[](auto& s) { s.GetChannelName(); }, "getChannelName()"},
        {[](auto& s) { s.getUserProtocolUrl(); }, "getUserProtocolUrl()"},
        {[](auto& s) { s.getPrivacyPolicyUrl(); }, "getPrivacyPolicyUrl()"},
        {[](auto& s) { s.getTyrroSdkVersionName(); }, "getTyrroSdkVersionName()"},
        {[](auto& s) { s.getTyrroSdkVersionCode(); }, "getTyrroSdkVersionCode()"},
        {[](auto& s) { s.getAge(); }, "getAge()"},
        {[](auto& s) { s.GetStandardTime(); }, "getStandardTime()"},
        {[](auto& s) { s.LevelGiveUp("l"); }, "giveUpLevel(l)"},
        {[](auto& s) { s.LevelFail("l"); }, "failLevel(l)"},
        {[](auto& s) { s.OnUnlockLevel("l"); }, "OnUnlockLevel(l)"},
        {[](auto& s) { s.OnUnlockStage("s"); }, "OnUnlockStage(s)"},
        {[](auto& s) { s.RewardBtnShow("p"); }, "RewardBtnShow(p)"},
        {[](auto& s) { s.RewardBtnClick("p"); }, "RewardBtnClick(p)"},
        {[](auto& s) { s.ShowInterstitial("p"); }, "showInterstitialAD(p)"},
        {[](auto& s) { s.ShowInterstitialVideoAd("p"); }, "showInterstitialVideoAd(p)"},
        {[](auto& s) { s.ShowRewardVideoAD("p"); }, "showRewardVideoAD(p)"},
        {[](auto& s) { s.showSplash("p"); }, "showSplash(p)"},
        {[](auto& s) { s.joinQQGroup("g"); }, "joinQQGroup(g)"},
        {[](auto& s) { s.skipWeiChat("t"); }, "skipWeiChat(t)"},
        {[](auto& s) { s.SensitiveWordsCheckNickName("n", nullptr); }, "sensitiveWordsCheckNickName(n)"},
        {[](auto& s) { s.setIsCustomPolicy(true); }, "setIsCustomPolicy(true)"},
        {[](auto& s) { s.setAgreePolicy(false); }, "setAgreePolicy(false)"},
        {[](auto& s) { s.SetPlayingGame(true); }, "SetPlayingGame(true)"},
        {[](auto& s) { s.OnRoundNum(3); }, "OnRoundNum(3)"},
        {[](auto& s) { s.OnPlayerLevel(-2); }, "OnPlayerLevel(-2)"},
        {[](auto& s) { s.CustomEventMapString("e", "v"); }, "CustomEventMapString(e, v)"},
        {[](auto& s) { s.CustomEventObject("e", "t", 1, 5000000000, 1.5f, 0.25, 7); }, "CustomEventObject(e, t, 1, 5000000000, 1.5, 0.25, 7)"},
        {[](auto& s) { s.ShowNativeAd("p", 5, 6, 7, 8); }, "showNativeAd(p, 5, 6, 7, 8)"},
        {[](auto& s) { s.GetConfigString("k"); }, "GetConfigString(k)"},
        {[](auto& s) { s.GetConfigInt("k"); }, "GetConfigInt(k)"},
        {[](auto& s) { s.GetConfigLong("k"); }, "GetConfigLong(k)"},
        {[](auto& s) { s.GetConfigFloat("k"); }, "GetConfigFloat(k)"},
        {[](auto& s) { s.GetConfigDouble("k"); }, "GetConfigDouble(k)"},
        {[](auto& s) { s.GetConfigBoolean("k"); }, "GetConfigBoolean(k)"},
    };
    // Must be checked before the loop, whose first clear() wipes this entry.
    EXPECT_EQ(bridge->calls, std::vector<std::string>{"Initialize()"}) << "the bridge prepares the SDK once, when made";
    for (const auto& [call, expected] : calls) {
        // Cleared before each call, so the comparison with a one-element list also catches a
        // wrapper that makes an extra Java call.
        bridge->calls.clear();
        call(*sdk);
        EXPECT_EQ(bridge->calls, std::vector<std::string>{expected});
    }
}

TEST_F(PlatformTest, AnswersAreTypedAndAnAnswerThatIsNoneIsLoggedOncePerMethodAsTheNeutralValue) {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    // The Java side answers in strings. The set mixes good values with ones that do not fit their
    // type: "yes" for a bool, 3000000000 for an int (the limit is 2147483647) and "nan" for a
    // float. GetConfigInt is left out on purpose to cover a missing answer.
    bridge->answers = {{"includeAD", "true"},        {"showMarket", "yes"},       {"getAge", "18"},
                       {"getTyrroSdkVersionCode", "3000000000"}, {"GetConfigDouble", "2.5"},
                       {"GetConfigLong", "5000000000"},         {"GetConfigFloat", "nan"}, {"getChannelName", "huawei"},
                       {"joinQQGroup", "true"}};
    LogLines warnings(engine::LogType::Warning);
    EXPECT_TRUE(sdk->IncludeAD());
    EXPECT_FALSE(sdk->ShowMarket());
    // Asked twice so that the count of warnings below proves the once-per-method rule.
    EXPECT_FALSE(sdk->ShowMarket());
    EXPECT_EQ(sdk->getAge(), 18);
    EXPECT_EQ(sdk->getTyrroSdkVersionCode(), 0) << "a number beyond an int is no int";
    EXPECT_EQ(sdk->GetConfigDouble("k"), 2.5);
    EXPECT_EQ(sdk->GetConfigLong("k"), 5000000000);
    // "nan" would parse as a float, but it counts as no answer, so callers do not get a value that
    // fails every comparison.
    EXPECT_EQ(sdk->GetConfigFloat("k"), 0.0f);
    EXPECT_EQ(sdk->GetConfigInt("k"), 0);
    EXPECT_EQ(sdk->GetChannelName(), "huawei");
    EXPECT_FALSE(sdk->joinQQGroup("1")) << "joining a group always answers false";
    // Five calls had an unusable answer, but showMarket's second one adds no line. joinQQGroup
    // returns false without a warning.
    EXPECT_EQ(warnings.lines.size(), 4u) << "showMarket, getTyrroSdkVersionCode, GetConfigFloat, GetConfigInt, once each";
    EXPECT_TRUE(warnings.Contains("showMarket"));

    // No host at all, or a host whose call fails: the same neutral answers, said once per method.
    engine::Application::SetJavaBridge(nullptr);
    // The application owned the recording bridge and has just let it go, so the fixture's pointer
    // must be dropped as well.
    bridge = nullptr;
    warnings.lines.clear();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(sdk->IncludeAD());
        EXPECT_EQ(sdk->GetStandardTime(), 0);
        EXPECT_EQ(sdk->getPrivacyPolicyUrl(), "");
    }
    // Nine calls, three methods, three lines. None of these methods had warned before; one that
    // had would stay quiet here and upset the count.
    EXPECT_EQ(warnings.lines.size(), 3u);
    // A host whose every call throws. The wrapper has to catch the exception, put its text in the
    // warning and return the neutral value, so that a failing Java call does not unwind into game
    // code.
    struct Throwing : engine::JavaBridge {
        std::string Call(const std::string&, const std::vector<std::string>&) override { throw std::runtime_error("no such method"); }
    };
    engine::Application::SetJavaBridge(std::make_unique<Throwing>());
    // A method not used earlier in this test, because one that has already warned would not log
    // the exception's text.
    EXPECT_FALSE(sdk->isTestEnv());
    EXPECT_TRUE(warnings.Contains("no such method"));
}

TEST_F(PlatformTest, TheSdkClockSetsTheStoredTimeAndLocalTimesCountWholeSecondsFrom1970) {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    bridge->answers = {{"getStandardTime", "1700000000123"}};
    // The Java clock counts milliseconds. The call returns them unchanged and also stores the
    // moment in curdateTime, which GetDateTime then reads as whole seconds: 1700000000123 becomes
    // 1700000000 and the 123 ms are dropped.
    EXPECT_EQ(sdk->GetStandardTime(), 1700000000123);
    EXPECT_EQ(InlandSdkTools::GetDateTime(sdk->curdateTime), 1700000000u);
    bridge->answers.clear();
    // Without an answer the call itself gives 0, but that 0 must not be stored, or the clock would
    // jump back to 1970.
    sdk->GetStandardTime();
    EXPECT_EQ(InlandSdkTools::GetDateTime(sdk->curdateTime), 1700000000u) << "no answer leaves the stored time";

    const auto now = std::chrono::system_clock::now();
    const auto seconds = InlandSdkTools::GetDateTime(InlandSdkTools::NowTime());
    // The two readings are taken one after the other and GetDateTime cuts off the fraction, so
    // they can differ by up to a second or slightly more; 2.0 leaves room for that.
    EXPECT_NEAR(static_cast<double>(seconds), std::chrono::duration<double>(now.time_since_epoch()).count(), 2.0);
    LogLines errors;
    // A moment before 1970 gives 0 and one error line instead of a negative or wrapped count.
    EXPECT_EQ(InlandSdkTools::GetDateTime(InlandSdkTools::DateTime(std::chrono::seconds(-5))), 0u);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(PlatformTest, CallbacksOfTheSdkReachTheMarketFlagAndTheNicknameCheckOnce) {
    InlandSdkTools* sdk = InlandSdkTools::instance();
    sdk->GotoMarket();
    // The flag is raised by the request itself and stays up until the SDK's callback lowers it.
    EXPECT_TRUE(sdk->IsGotoMarket);
    SdkSays("GotoMarketCallBack");
    EXPECT_FALSE(sdk->IsGotoMarket);

    std::vector<std::string> answers;
    sdk->SensitiveWordsCheckNickName("小明", [&](const std::string& text, bool ok) { answers.push_back(text + (ok ? " ok" : " no")); });
    // The same nickname is asked about again while the first check is still open. The first
    // callback keeps its place and this one is dropped, so "second callback" must not turn up in
    // answers.
    sdk->SensitiveWordsCheckNickName("小明", [&](const std::string&, bool) { answers.push_back("second callback"); });
    LogLines lines(engine::LogType::Log);
    SdkSays("sensitiveWordsCheckNickNameCallBackFailed", "小明");
    // The repeated answer finds no waiting check: the log line is written again, hence the count
    // of 2, but no callback runs.
    SdkSays("sensitiveWordsCheckNickNameCallBackFailed", "小明");
    EXPECT_EQ(answers, std::vector<std::string>{"小明 no"});
    EXPECT_EQ(lines.Count("文字判断失败小明"), 2);
    // An answered nickname leaves the table, so the same name can be checked anew later.
    EXPECT_TRUE(sdk->CheckNickNameDic.empty());
    // SendMessage tells whether the object has a method of that name, which shows that
    // ShareCallBack is bound without needing an effect to look at.
    EXPECT_TRUE(engine::GameObject::Find("InlandSdk")->SendMessage("ShareCallBack", "x"));
    EXPECT_FALSE(engine::GameObject::Find("InlandSdk")->SendMessage("NoSuchCallBack", "x"));
}

// Each way a rewarded video can go ends in exactly one result, never inside the request nor in its frame.
TEST_F(PlatformTest, EveryVideoRequestGivesExactlyOneResultOnALaterFrame) {
    // When the SDK reports back: not at all, some frames after the request, or from within the
    // call that starts the video. Silent is used for the cases in which the request must not reach
    // the SDK's video call.
    enum class Sdk { Silent, AnswersLater, AnswersAtOnce };
    struct Case {
        const char* name;
        std::map<std::string, std::string> answers;
        Sdk sdk;
        const char* sdkCallback;
        bool noHost;
        std::string expected;
        // How many toasts the player should see. Only a video that is not ready gives one; with
        // ads off the request fails without a message.
        int hints;
    };
    // A video is started only if both answers are true. The "not ready" and "ads off" cases each
    // turn one of them off while leaving the other on.
    const std::map<std::string, std::string> ready = {{"includeAD", "true"}, {"isReadyRewardVideo", "true"}};
    const std::vector<Case> cases = {
        {"watched", ready, Sdk::AnswersLater, "ShowAwardVideoCallBack", false, "watched replay", 0},
        {"closed early", ready, Sdk::AnswersLater, "ShowAwardVideoFailedCallBack", false, "failed replay", 0},
        {"failed inside the SDK's call", ready, Sdk::AnswersAtOnce, "ShowAwardVideoFailedCallBack", false, "failed replay", 0},
        {"not ready", {{"includeAD", "true"}, {"isReadyRewardVideo", "false"}}, Sdk::Silent, nullptr, false, "failed replay", 1},
        {"ads off", {{"includeAD", "false"}, {"isReadyRewardVideo", "true"}}, Sdk::Silent, nullptr, false, "failed replay", 0},
        {"development machine", {}, Sdk::Silent, nullptr, true, "watched replay", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an emptied scene with a new Main, so the SDK object under the old
        // Main, and any request it had open, does not reach into the next case.
        engine::Scene::Current().Clear();
        MakeMain();
        auto recording = std::make_unique<RecordingBridge>();
        // The raw pointer is taken before the unique_ptr is moved into the application, so the
        // test can still read the recorded calls afterwards.
        bridge = recording.get();
        bridge->answers = c.answers;
        // The hook fires the callback while the manager is still inside its own call to Java. The
        // result must still wait for a later frame, because a caller may not be ready for it
        // before PlayAwardVideo returns.
        if (c.sdk == Sdk::AnswersAtOnce)
            bridge->onCall = [&c](const std::string& method) {
                if (method == "loadAndShowRewardVideoAD") SdkSays(c.sdkCallback);
            };
        engine::Application::SetJavaBridge(c.noHost ? nullptr : std::move(recording));
        // Without a host there is nothing to count, and the null pointer skips the bridge checks
        // below.
        if (c.noHost) bridge = nullptr;
        GameADManager* ads = GameADManager::instance();
        VideoResults results(ads);
        HintRecorder hints;
        LogLines quiet(engine::LogType::Warning);

        ads->PlayAwardVideo(AwardAdType::replay);
        EXPECT_TRUE(results.events.empty()) << "never inside the request";
        if (c.sdk == Sdk::AnswersLater) {
            EXPECT_TRUE(ads->IsAwardVideoPending());
            Run(2);
            EXPECT_TRUE(results.events.empty()) << "nothing before the SDK answers";
            // The argument is not a placement name, yet the result must say "replay": the manager
            // reports the placement it remembered from the request, not what the SDK sends.
            SdkSays(c.sdkCallback, "the SDK's own text");
        } else {
            // When the outcome is known during the request, one frame is enough to deliver it.
            Run(1);
        }
        EXPECT_EQ(results.events, std::vector<std::string>{c.expected});
        EXPECT_FALSE(ads->IsAwardVideoPending());
        if (bridge) {
            // With ads off or no video ready the request stops in the manager and the SDK is not
            // asked to show anything.
            EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(replay)"), c.sdk == Sdk::Silent ? 0 : 1);
            // The finish event is reported only for a video watched to its end, so failed requests
            // do not count in the statistics.
            EXPECT_EQ(bridge->Count("CustomEvent(AD_Finish_replay)"), c.expected.starts_with("watched") ? 1 : 0);
        }
        EXPECT_EQ(hints.hints.size(), static_cast<std::size_t>(c.hints));
        if (c.hints) {
            EXPECT_EQ(hints.hints[0], CommonFunction::GetConstString(17, EAppLanguage::Chinese));
        }
        // More frames, to catch a result that was queued twice or a timer that still fires after
        // the request has ended.
        Run(5);
        EXPECT_EQ(results.events.size(), 1u) << "and nothing more";
    }
}

TEST_F(PlatformTest, AVideoTheSdkNeverAnswersFailsOnceAtItsTimeOutAndALateAnswerIsIgnored) {
    bridge->answers = {{"includeAD", "true"}, {"isReadyRewardVideo", "true"}};
    GameADManager* ads = GameADManager::instance();
    VideoResults results(ads);
    LogLines errors;
    LogLines warnings(engine::LogType::Warning);
    // Steps whole frames, so it can stop up to one frame past the target. The checks around the
    // time-out therefore keep a full second of distance on either side.
    const auto runUntil = [this](double seconds) {
        while (engine::Time::unscaledTime() < seconds) Run(1);
    };
    // The first request is answered in time; its time-out must not cut the second one short.
    ads->PlayAwardVideo("propnumber");
    runUntil(60);
    // Answered 60 s in. If the first request's timer lived on, it would go off about 60 s before
    // the second request's own time-out, inside the span that the next runUntil covers.
    SdkSays("ShowAwardVideoCallBack");
    ads->PlayAwardVideo("revive");
    const double asked = engine::Time::unscaledTime();
    runUntil(asked + GameADManager::kVideoAnswerSeconds - 1);
    EXPECT_EQ(results.events, std::vector<std::string>{"watched propnumber"});
    EXPECT_TRUE(ads->IsAwardVideoPending()) << "the SDK may still answer";
    runUntil(asked + GameADManager::kVideoAnswerSeconds + 1);
    EXPECT_EQ(results.events, (std::vector<std::string>{"watched propnumber", "failed revive"}));
    EXPECT_FALSE(ads->IsAwardVideoPending());
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("no answer to the video revive"), std::string::npos) << errors.lines[0];
    // The request has already failed, so this answer must neither reward nor send the finish
    // event; it only leaves a warning.
    SdkSays("ShowAwardVideoCallBack");
    // Runs far beyond the time-out to show that the late answer started nothing that ends in a
    // further result.
    runUntil(asked + 3 * GameADManager::kVideoAnswerSeconds);
    EXPECT_EQ(results.events.size(), 2u) << "exactly one result per request";
    EXPECT_EQ(bridge->Count("CustomEvent(AD_Finish_revive)"), 0);
    EXPECT_EQ(warnings.lines.size(), 1u) << "the late answer is ignored with a line";
}

TEST_F(PlatformTest, AStrayOrRepeatedSdkCallbackRewardsNothing) {
    bridge->answers = {{"includeAD", "true"}, {"isReadyRewardVideo", "true"}};
    GameADManager* ads = GameADManager::instance();
    VideoResults results(ads);
    LogLines warnings(engine::LogType::Warning);
    // No request is open, so the callback has no placement to reward. It is logged and dropped.
    SdkSays("ShowAwardVideoCallBack");
    Run(2);
    EXPECT_TRUE(results.events.empty()) << "no request, no reward";
    EXPECT_EQ(warnings.lines.size(), 1u);

    ads->PlayAwardVideo("propnumber");
    Run(1);
    SdkSays("ShowAwardVideoCallBack");
    // The first answer closes the request, so the repeat and the contradicting failure after it,
    // and the success two frames later, are all strays. One video must not pay twice.
    SdkSays("ShowAwardVideoCallBack");
    SdkSays("ShowAwardVideoFailedCallBack");
    Run(2);
    SdkSays("ShowAwardVideoCallBack");
    Run(2);
    EXPECT_EQ(results.events, std::vector<std::string>{"watched propnumber"});
    EXPECT_EQ(bridge->Count("CustomEvent(AD_Finish_propnumber)"), 1);
}

TEST_F(PlatformTest, ASecondRequestWhileAVideoShowsFailsAndTheFirstStillEnds) {
    bridge->answers = {{"includeAD", "true"}, {"isReadyRewardVideo", "true"}};
    GameADManager* ads = GameADManager::instance();
    VideoResults results(ads);
    LogLines warnings(engine::LogType::Warning);
    ads->PlayAwardVideo("revive");
    // Asked for in the same frame as the first. It is turned down at once inside the manager, but
    // its failure is still delivered on the next frame, like any other result.
    ads->PlayAwardVideo("pointBuff");
    Run(1);
    EXPECT_EQ(results.events, std::vector<std::string>{"failed pointBuff"});
    // The open request is still "revive": the refused one must not overwrite the remembered
    // placement, or this answer would reward pointBuff. Outside the request call the result
    // arrives at once, without another frame.
    SdkSays("ShowAwardVideoCallBack");
    EXPECT_EQ(results.events, (std::vector<std::string>{"failed pointBuff", "watched revive"}));
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(revive)"), 1);
    EXPECT_EQ(bridge->Count("loadAndShowRewardVideoAD(pointBuff)"), 0);
}

TEST_F(PlatformTest, AdsArePreloadedOnADeviceAndThePlacementsAreTheirNames) {
    GameADManager::instance()->IniAds(false);
    // Initialize() comes first because using the ads manager creates the SDK object, which
    // prepares the SDK before any ad is loaded.
    EXPECT_EQ(bridge->calls, (std::vector<std::string>{"Initialize()", "loadRewardVideo()", "loadNative()", "loadInterstitial()",
                                                       "loadInterstitialVideoAd()"}));
    // These names go to Java as placement ids, as in loadAndShowRewardVideoAD(replay), so renaming
    // an enumerator changes what the SDK receives.
    EXPECT_EQ(ToString(AwardAdType::revive), "revive");
    EXPECT_EQ(ToString(AwardAdType::pointBuff), "pointBuff");
    EXPECT_EQ(ToString(InterstitialAdType::restart), "restart");
    EXPECT_EQ(ToString(NativeAdType::setting), "setting");
    EXPECT_EQ(ToString(BannerAdType::main), "main");
    EXPECT_EQ(ToString(AdType::VIDEO), "VIDEO");
}

TEST_F(PlatformTest, TheBannerIsShown25SecondsAndHidden5WhileAdsAreOn) {
    bridge->answers = {{"includeAD", "true"}};
    GameADManager::instance()->Initialize();
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 1);
    // Frame 100 is the 25 s mark, so after 99 the banner must still be open. The hidden span is
    // checked the same way: 19 frames are 4.75 s, and the 20th reaches 5 s.
    Run(99);  // 24.75 s
    EXPECT_EQ(bridge->Count("closeBannerAD()"), 0);
    Run(1);
    EXPECT_EQ(bridge->Count("closeBannerAD()"), 1);
    Run(19);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 1);
    Run(1);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 2);
    // Advertising switched off: the next showing ends the rotation.
    bridge->answers = {{"includeAD", "false"}};
    // The second showing lasts 100 frames and the pause 20, so the third would open at frame 120;
    // 140 goes past it. The switch is read at that showing, which then starts no new timer.
    Run(140);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 2);
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 0u);
}

TEST_F(PlatformTest, WithAdsOffNoBannerIsShownNoTimerWaitsAndNoInterstitialIsAsked) {
    bridge->answers = {{"includeAD", "false"}};
    GameADManager* ads = GameADManager::instance();
    ads->Initialize();
    ads->ShowInterstitialVideoAd("failed");
    ads->ShowInterstitial("restart");
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 0u);
    EXPECT_EQ(bridge->Count("openBannerADBottom(main)"), 0);
    EXPECT_EQ(bridge->Count("loadAndShowInterstitialVideoAd(failed)"), 0);
    EXPECT_EQ(bridge->Count("loadAndShowInterstitialAD(restart)"), 0);
    // The same manager now shows the ad: the switch is asked for on each request and not
    // remembered from Initialize.
    bridge->answers = {{"includeAD", "true"}};
    ads->ShowInterstitialVideoAd("failed");
    EXPECT_EQ(bridge->Count("loadAndShowInterstitialVideoAd(failed)"), 1);
}

TEST_F(PlatformTest, MusicStartsOnceAndTheMuteSwitchHoldsItBack) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    // The pool starts with three idle players; a player counts as busy from the moment a sound
    // takes it until it is given back.
    EXPECT_EQ(sound->idlePlayers(), 3u);
    sound->PlyaerCurrentBG();
    EXPECT_EQ(sound->busyPlayers(), 0u) << "no track was ever asked for: nothing to resume";
    sound->PlayerBG("BGM");
    // Asking for the track that is already playing must not start a second copy over the first.
    sound->PlayerBG("BGM");
    EXPECT_EQ(sound->busyPlayers(), 1u);

    sound->SetMusicMute(true);
    // Muting fades the music out instead of cutting it, so the player returns to the pool only
    // after some frames, here 0.5 s.
    Run(2);
    EXPECT_EQ(sound->busyPlayers(), 0u) << "the music faded out";
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetFloat(SoundManager::LOCAL_KEY_MUSIC, -1), 0);
    sound->PlayerSound("click");
    // While muted, an effect is simply lost, but the track is remembered and starts once the sound
    // is switched back on.
    sound->PlayerBG("BGM");
    EXPECT_EQ(sound->busyPlayers(), 0u);
    sound->SetMusicMute(false);
    EXPECT_EQ(sound->busyPlayers(), 1u) << "unmuting starts the last track";
}

TEST_F(PlatformTest, TheStoredSwitchIsReadAsOnOrOffOnly) {
    // Each row writes the store and gives the expected mute state. Zero and below mean muted and
    // anything above means on; a value of the wrong type or a missing key also means on, so a
    // damaged store does not silence the game.
    const std::vector<std::pair<std::function<void()>, bool>> stored = {
        {[] { engine::PlayerPrefs::SetFloat(SoundManager::LOCAL_KEY_MUSIC, 0); }, true},
        {[] { engine::PlayerPrefs::SetFloat(SoundManager::LOCAL_KEY_MUSIC, -1); }, true},
        {[] { engine::PlayerPrefs::SetFloat(SoundManager::LOCAL_KEY_MUSIC, 0.5f); }, false},
        {[] { engine::PlayerPrefs::SetFloat(SoundManager::LOCAL_KEY_MUSIC, 7); }, false},
        {[] { engine::PlayerPrefs::SetString(SoundManager::LOCAL_KEY_MUSIC, "loud"); }, false},
        {[] { engine::PlayerPrefs::DeleteKey(SoundManager::LOCAL_KEY_MUSIC); }, false},
    };
    SoundManager* sound = SoundManager::Instance();
    LogLines storeComplaints;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        stored[i].first();
        // The sound manager is shared by all rows and keeps its state, so the switch has to be
        // read again after each change to the store.
        sound->GetVolume();
        EXPECT_EQ(sound->IsMute(), stored[i].second);
        if (!sound->IsMute()) {
            sound->PlayerBG("BGM");
            Run(1);
            EXPECT_EQ(sound->musicPlayerVolume("BGM"), 1.0f) << "music plays at full volume, not at the stored number";
            // Stopped and given time to fade, so the next row starts the track afresh instead of
            // finding it still playing.
            sound->StopAllMusic();
            Run(2);
        }
    }
}

TEST_F(PlatformTest, AnEffectRequestedAgainTooSoonIsDroppedAndPlayersComeBackAfterTheClip) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    // A finer step than the default 0.25 s, which would jump over the whole span in which a repeat
    // is dropped.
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
    // Two clicks, the music and "great". The first three use up the starting pool, so the fourth
    // finds no idle player and makes the pool grow from 3 to 7.
    EXPECT_EQ(sound->busyPlayers(), 4u);
    EXPECT_EQ(sound->idlePlayers() + sound->busyPlayers(), 7u) << "the pool grew by four";
    // Each one-shot player returns a second after its clip ends; the music plays on.
    Run(200);
    // 200 frames are 10 s, enough for the clips and the extra second after each. Only the music
    // still holds a player.
    EXPECT_EQ(sound->busyPlayers(), 1u);
}

TEST_F(PlatformTest, PitchTwoPlaysAClipInHalfItsLengthAndPitchZeroPlaysNothing) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    backend->SetStep(0.05);
    Run(1);
    const float length = ResourceManager::Instance()->LoadAudioClip("great")->length;  // 1.11 s
    sound->PlayerSound("great", 1, 2);
    // Points to the player of the sound started last, or is null if that request played nothing.
    engine::AudioSource* player = sound->mMainAudioSource;
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->clip, nullptr);
    EXPECT_FLOAT_EQ(player->clip->length, length / 2);
    int frames = 0;
    // The limit of 100 frames, 5 s, keeps a clip that never ends from hanging the test.
    while (player->isPlaying() && frames < 100) {
        Run(1);
        ++frames;
    }
    // Half of 1.11 s is 0.555 s, and playing is seen to stop only at a frame border: 12 frames
    // make 0.6 s, 0.045 s over. The tolerance is one frame plus a little for rounding.
    EXPECT_NEAR(frames * 0.05, length / 2, 0.051);
    // The player goes back to the pool a second after its shortened clip.
    Run(static_cast<int>((1 + 0.1) / 0.05));
    EXPECT_EQ(sound->busyPlayers(), 0u);

    LogLines warnings(engine::LogType::Warning);
    sound->PlayerSound("nice", 1, 0);
    // A refused request also clears the pointer, so it no longer shows the player of the sound
    // before it.
    EXPECT_EQ(sound->mMainAudioSource, nullptr);
    EXPECT_EQ(sound->busyPlayers(), 0u);
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"Pitch is zero:nice"});
}

TEST_F(PlatformTest, LoopsFadeInAndOutAndStopAllLoopsLeavesTheMusic) {
    SoundManager* sound = SoundManager::Instance();
    sound->Initialize();
    backend->SetStep(0.05);
    Run(1);
    sound->PlayerBG("BGM");
    AudioItem wind;
    wind.name = "wind";
    wind.volume = 0.8f;
    wind.clip = ResourceManager::Instance()->LoadAudioClip("Chimes");
    AudioItem rain = wind;
    rain.name = "rain";
    sound->PlayLoop(wind, 0.2f);
    sound->PlayLoop(rain, 0);
    // The music and two loops take all three starting players. Both loops share one clip, so they
    // are told apart by name.
    EXPECT_EQ(sound->busyPlayers(), 3u);
    Run(2);
    // Two frames are 0.1 s of the 0.2 s fade, so the volume is half of the item's 0.8 and not half
    // of full volume.
    EXPECT_NEAR(sound->musicPlayerVolume("wind"), 0.4f, 0.01f) << "half way through its fade-in";
    Run(3);
    EXPECT_FLOAT_EQ(sound->musicPlayerVolume("wind"), 0.8f);
    Run(40);
    // Two more seconds without a player going back: the one-shot return after a clip's end must
    // not apply to loops.
    EXPECT_EQ(sound->busyPlayers(), 3u) << "loops play on past their clip";

    sound->StopLoop(wind, 0.1f);
    // Three frames are 0.15 s, just past the 0.1 s fade, after which the player is given back.
    Run(3);
    EXPECT_EQ(sound->busyPlayers(), 2u);
    sound->StopAllLoopButBGM(0.1f);
    Run(3);
    EXPECT_EQ(sound->busyPlayers(), 1u);
    // The music is spared by the stop and by its fade as well: its volume has not moved.
    EXPECT_EQ(sound->musicPlayerVolume("BGM"), 1.0f);

    AudioItem line;
    line.name = "narrator";
    line.clip = ResourceManager::Instance()->LoadAudioClip("nice");
    sound->PlayNarrator(line);
    EXPECT_NE(sound->mMainAudioSource, nullptr);
    // Players are reused from the pool, so one that last served a loop must not make the narrator
    // repeat.
    EXPECT_FALSE(sound->mMainAudioSource->loop);
}
