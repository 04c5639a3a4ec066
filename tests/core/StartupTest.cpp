/*
 * Starts the whole game on a built scene and checks which states it enters, what it asks of the
 * platform bridge, and what reaches the preference store. SetUp stores a finished tutorial, Start
 * builds the scene and steps one frame, and the tests then step more frames, press keys or shut
 * the loop down. What they check comes from Main's state machine, the profile, the bridge's
 * recorded calls, and the stored preferences, in two tests read again through a second store.
 */
#include <fstream>

#include "core/PlayerData.h"
#include "game/GameScene.h"
#include "game/GameState.h"
#include "game/GlobalState.h"
#include "game/InitState.h"
#include "game/Main.h"
#include "game/MenuState.h"
#include "platform/SoundManager.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

class StartupTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        // The tutorial is behind this player, so start-up begins a new game.
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
        engine::PlayerPrefs::Save();
    }
    // Builds the scene and runs its first frame, in which Main starts everything.
    Main* Start(bool isVideo = false) {
        engine::GameObject* main = GameScene::Build({});
        // The flag has to be set between Build and the first frame, since Main starts everything
        // within that frame.
        main->GetComponent<Main>()->ISVIDEO = isVideo;
        Frames(1);
        return Main::Instance();
    }
};

}  // namespace

TEST_F(StartupTest, StartUpWalksIntoTheGameStateAndStaysThere) {
    // Declared before Start so that it also collects what start-up logs.
    LogLines errors;
    StateMachine& states = Start()->stateMachine();
    EXPECT_EQ(states.CurrentState(), states.FindState(GameState::StateName()));
    EXPECT_EQ(states.PreviousState(), states.FindState(MenuState::StateName()));
    EXPECT_EQ(states.GlobalState(), states.FindState(GlobalState::StateName()));
    // One frame has run, so the clock stands at exactly one step; a second update in that frame
    // would make it two.
    EXPECT_EQ(static_cast<GlobalState*>(states.GlobalState())->currentTime, static_cast<float>(kStep));
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1) << "the game began";
    Frames(600);
    EXPECT_EQ(states.CurrentState(), states.FindState(GameState::StateName()));
    EXPECT_EQ(engine::Application::multiTouchEnabled, false);
    EXPECT_EQ(engine::Application::targetFrameRate, 60);
    EXPECT_FALSE(errors.Contains("状态不存在"));
}

TEST_F(StartupTest, ThePrivacyPolicyIsAskedBeforeTheStatesExistAndAgainAfterTheGlobalState) {
    struct Moment {
        bool statesRegistered;
        bool globalSet;
    };
    std::vector<Moment> asked;
    // The hook runs inside the bridge call, so each entry holds what was registered at the moment
    // of asking, not afterwards.
    bridge->onCall = [&](const std::string& method) {
        if (method != "showPrivacyPolicy") return;
        StateMachine& states = Main::Instance()->stateMachine();
        asked.push_back({states.FindState(InitState::StateName()) != nullptr, states.GlobalState() != nullptr});
    };
    Start();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_FALSE(asked[0].statesRegistered);
    EXPECT_TRUE(asked[1].statesRegistered);
    EXPECT_TRUE(asked[1].globalSet);
    Frames(10);
    EXPECT_EQ(bridge->Count("showPrivacyPolicy()"), 2);
}

TEST_F(StartupTest, VideoModeStartsNoMusicButStillBeginsTheGame) {
    for (const bool isVideo : {false, true}) {
        SCOPED_TRACE(isVideo ? "video mode" : "normal");
        // gtest has already run SetUp, so each round first undoes it. The last round leaves a live
        // fixture for gtest's own TearDown.
        TearDown();
        SetUp();
        Start(isVideo);
        EXPECT_EQ(SoundManager::Instance()->currentMusic, isVideo ? "" : "BGM");
        EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 1);
    }
}

TEST_F(StartupTest, EachReleaseOfTheBackKeyRunsTheExitFlowOnce) {
    Start();
    Frames(2);
    EXPECT_EQ(bridge->Count("exit()"), 0);
    backend->Key(engine::KeyCode::Escape);
    Frames(3);
    EXPECT_EQ(bridge->Count("exit()"), 1);
    backend->Key(engine::KeyCode::Escape);
    Frames(3);
    // The count is cumulative: one exit per press gives 2 here.
    EXPECT_EQ(bridge->Count("exit()"), 2);
}

TEST_F(StartupTest, QuittingWritesTheProfileInOneTransaction) {
    Start();
    Frames(30);
    // Taken after 30 frames so that commits made during start-up do not count towards the one
    // expected at shutdown.
    const int commits = engine::PlayerPrefs::Store().commits();
    loop->Shutdown();
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1);

    engine::KeyValueStore reread;
    ASSERT_TRUE(reread.Open(storeFile()));
    // The default of -1 tells a missing key from a stored value.
    EXPECT_EQ(reread.GetInt(PlayerData::kKeyGamePlayCount, -1), 1);
    EXPECT_TRUE(reread.HasKey(PlayerData::kKeyScore));
    EXPECT_EQ(reread.GetInt(PlayerData::kKeyTutorials, -1), 1);
}

TEST_F(StartupTest, ACorruptStoreIsSetAsideAndTheGameStartsFresh) {
    engine::PlayerPrefs::Store().Close();
    // A real header has a zero byte after "SQLite format 3"; here a space follows, so SQLite does
    // not accept the file.
    std::ofstream(storeFile(), std::ios::trunc) << "SQLite format 3 but then the disk went bad";
    LogLines errors;
    ASSERT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
    EXPECT_TRUE(errors.Contains("moved aside"));
    Start();
    // The tutorial flag written in SetUp went away with the damaged file.
    EXPECT_TRUE(PlayerData::Instance()->mIsNewTutorials()) << "a fresh profile starts with the tutorial";
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 0) << "its first game starts when the tutorial hands over";
    Frames(30);
    loop->Shutdown();

    engine::KeyValueStore reread;
    ASSERT_TRUE(reread.Open(storeFile()));
    EXPECT_TRUE(reread.HasKey(PlayerData::kKeyGamePlayCount));
    int asideFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        asideFiles += entry.path().filename().string().find("prefs.sqlite.corrupt-") == 0 ? 1 : 0;
    EXPECT_EQ(asideFiles, 1);
}

// A window that starts without focus reports a pause before the first frame; the profile is not loaded
// yet then, and saving it would write its defaults over the stored game.
TEST_F(StartupTest, APauseBeforeStartUpKeepsTheStoredProfile) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyGamePlayCount, 6);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyRecord, 12340);
    engine::PlayerPrefs::Save();
    // Both events are queued before Start, so they are already waiting when the first frame runs.
    backend->Push({engine::InputEvent::Type::Pause});
    backend->Push({engine::InputEvent::Type::Resume});
    Start();
    Frames(2);
    EXPECT_EQ(PlayerData::Instance()->GamePlayCount(), 7) << "the seventh game began";
    EXPECT_EQ(PlayerData::Instance()->GetEndlessGameRecord(), 12340);
    // Reads the preferences, not the profile object: the count that rose from 6 to 7 was also
    // written back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::kKeyGamePlayCount), 7);
}
