#include "core/PlayerData.h"
#include "tests/core/CoreFixture.h"

namespace {

class PlayerDataTest : public CoreTest {
protected:
    void Lifecycle(engine::InputEvent::Type type) {
        engine::InputEvent event{};
        event.type = type;
        backend->Push(event);
    }
    void SetUp() override {
        CoreTest::SetUp();
        profile = MakeMain()->AddComponent<PlayerData>();
    }
    // The store as the file holds it now.
    engine::KeyValueStore& Reread() {
        reread.Open(storeFile());
        return reread;
    }
    PlayerData* profile = nullptr;
    engine::KeyValueStore reread;
};

}  // namespace

TEST_F(PlayerDataTest, AFreshInstallHasThePendingTutorialNoGamesAndTheBoxFlagSet) {
    profile->Initialize();
    EXPECT_TRUE(profile->mIsNewTutorials());
    EXPECT_EQ(profile->GamePlayCount(), 0);
    EXPECT_EQ(profile->mScore(), 0);
    EXPECT_TRUE(profile->isBoxWatchAd());
    EXPECT_EQ(profile->GetEndlessGameRecord(), 0);
}

TEST_F(PlayerDataTest, ScoresAndCountsAreClampedAtZeroAndAnnounced) {
    std::vector<int> announced;
    const Subscription announce = profile->eventUpdateScore.Add([&](int score) { announced.push_back(score); });
    profile->OnSetScore(20);
    profile->OnUpdateScore(-50);
    profile->OnUpdateScore(0);
    profile->SetGamePlayCount(-3);
    EXPECT_EQ(announced, (std::vector<int>{20, 0, 0}));
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::KEY_SCORE, -1), 0);
    EXPECT_EQ(profile->GamePlayCount(), 0);
}

TEST_F(PlayerDataTest, TheRecordMovesOnlyWhenBeaten) {
    EXPECT_TRUE(profile->SetEndlessGameRecord(500, 7));
    EXPECT_FALSE(profile->SetEndlessGameRecord(500, 9)) << "equal is not beaten";
    EXPECT_FALSE(profile->SetEndlessGameRecord(100, 9));
    EXPECT_EQ(profile->GetEndlessGameRecord(), 500);
    EXPECT_EQ(profile->GetEndlessGameRecordTree(), 7);
    EXPECT_TRUE(profile->SetEndlessGameRecord(501, 9));
    EXPECT_EQ(profile->GetEndlessGameRecordTree(), 9);
}

TEST_F(PlayerDataTest, PausingWritesTheProfileThenEveryListenerInOneCommit) {
    profile->Initialize();
    profile->OnSetScore(120);
    profile->SetGamePlayCount(3);
    profile->SetmIsNewTutorials(false);
    std::vector<std::string> order;
    const Subscription board = profile->SaveDataMsg.Add([&] {
        // The profile's keys are written before the listeners run.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::KEY_SCORE), 120);
        engine::PlayerPrefs::SetString("board", "saved");
        order.push_back("board");
    });
    const Subscription trees = profile->SaveDataMsg.Add([&] { order.push_back("trees"); });
    const int commits = engine::PlayerPrefs::Store().commits();

    Lifecycle(engine::InputEvent::Type::Pause);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"board", "trees"}));
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1);
    EXPECT_EQ(Reread().GetInt(PlayerData::KEY_GAMEPLAYCOUNT), 3);
    EXPECT_EQ(reread.GetInt(PlayerData::KEY_SCORE), 120);
    EXPECT_EQ(reread.GetInt(PlayerData::KEY_TUTORIALS), 1);
    EXPECT_EQ(reread.GetString("board"), "saved");

    Lifecycle(engine::InputEvent::Type::Resume);
    Frames(1);
    EXPECT_EQ(order.size(), 2u) << "resuming saves nothing";
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1);
}

TEST_F(PlayerDataTest, QuittingSavesAndKeepsTheProfileReachable) {
    profile->Initialize();
    int saves = 0;
    const Subscription count = profile->SaveDataMsg.Add([&] { ++saves; });
    loop->Shutdown();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(PlayerData::Instance(), profile) << "the profile keeps its place at quit";
}

TEST_F(PlayerDataTest, AProfileThatWasNeverLoadedWritesNothing) {
    engine::PlayerPrefs::SetInt(PlayerData::KEY_GAMEPLAYCOUNT, 6);
    engine::PlayerPrefs::Save();
    const int commits = engine::PlayerPrefs::Store().commits();
    int saves = 0;
    const Subscription count = profile->SaveDataMsg.Add([&] { ++saves; });
    loop->Shutdown();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits);
    EXPECT_EQ(Reread().GetInt(PlayerData::KEY_GAMEPLAYCOUNT), 6);
}

TEST_F(PlayerDataTest, TheLanguageIsAlwaysChineseWhateverTheDevice) {
    for (const auto system : {engine::SystemLanguage::English, engine::SystemLanguage::ChineseTraditional,
                              engine::SystemLanguage::German}) {
        engine::Application::SetSystemLanguage(system);
        EXPECT_EQ(profile->CurrentLanguage(), EAppLanguage::Chinese);
    }
}

TEST_F(PlayerDataTest, LoadingReadsTheStoredProfile) {
    engine::PlayerPrefs::SetInt(PlayerData::KEY_TUTORIALS, 1);
    engine::PlayerPrefs::SetInt(PlayerData::KEY_GAMEPLAYCOUNT, 4);
    engine::PlayerPrefs::SetInt(PlayerData::KEY_SCORE, 990);
    engine::PlayerPrefs::SetInt(PlayerData::KEY_ISBOXWATCHAD, 0);
    profile->Initialize();
    EXPECT_FALSE(profile->mIsNewTutorials());
    EXPECT_EQ(profile->GamePlayCount(), 4);
    EXPECT_EQ(profile->mScore(), 990);
    EXPECT_FALSE(profile->isBoxWatchAd());
}
