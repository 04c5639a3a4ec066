/*
 * Checks how the player's profile keeps score, play count, tutorial flag, box flag and endless
 * record, and how these reach the file on disk. The fixture makes a PlayerData under a Main object
 * without initializing it, so a test can first put values into PlayerPrefs and then load them.
 * Pause events and loop shutdown drive the saving, and the result is read back through a second
 * store opened on the same file. Commit counts taken before and after a step show whether anything
 * was written.
 */
#include <sqlite3.h>

#include <limits>

#include "core/PlayerData.h"
#include "tests/core/CoreFixture.h"

namespace {

class PlayerDataTest : public CoreTest {
protected:
    // Only pushes the event to the backend; the loop acts on it in a following Frames call, so a
    // test must run a frame before it checks the effect.
    void Lifecycle(engine::InputEvent::Type type) {
        engine::InputEvent event{};
        event.type = type;
        backend->Push(event);
    }
    // The profile is left unloaded here. Tests that need loaded values call Initialize themselves,
    // after seeding PlayerPrefs if they want anything but the defaults.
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
    // Holds what the last Reread opened. After one Reread call a test may go on asking this
    // member, as long as nothing was saved in between.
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

// Traces 20, then 20 - 50 held at 0, then a change of 0. The last one alters nothing and is still
// announced, which gives {20, 0, 0}.
TEST_F(PlayerDataTest, ScoresAndCountsAreClampedAtZeroAndAnnounced) {
    std::vector<int> announced;
    const Subscription announce = profile->eventUpdateScore.Add([&](int score) { announced.push_back(score); });
    profile->OnSetScore(20);
    profile->OnUpdateScore(-50);
    profile->OnUpdateScore(0);
    profile->SetGamePlayCount(-3);
    EXPECT_EQ(announced, (std::vector<int>{20, 0, 0}));
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::kKeyScore, -1), 0);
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
    // The stored key has the opposite sense of the flag: false here is stored as 1, which is
    // checked after the reread below.
    profile->SetmIsNewTutorials(false);
    std::vector<std::string> order;
    const Subscription board = profile->SaveDataMsg.Add([&] {
        // The profile's keys are written before the listeners run.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(PlayerData::kKeyScore), 120);
        engine::PlayerPrefs::SetString("board", "saved");
        order.push_back("board");
    });
    const Subscription trees = profile->SaveDataMsg.Add([&] { order.push_back("trees"); });
    // Taken as a baseline, since only the difference made by the pause matters.
    const int commits = engine::PlayerPrefs::Store().commits();

    Lifecycle(engine::InputEvent::Type::Pause);
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"board", "trees"}));
    // The profile's keys and the listener's "board" key share this one commit. With a commit for
    // each, an interruption between them could leave the file with half a save.
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits + 1);
    EXPECT_EQ(Reread().GetInt(PlayerData::kKeyGamePlayCount), 3);
    EXPECT_EQ(reread.GetInt(PlayerData::kKeyScore), 120);
    EXPECT_EQ(reread.GetInt(PlayerData::kKeyTutorials), 1);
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

// Without Initialize the profile holds no loaded values. If it saved at shutdown anyway, it could
// replace the stored play count of 6 with its own default.
TEST_F(PlayerDataTest, AProfileThatWasNeverLoadedWritesNothing) {
    engine::PlayerPrefs::SetInt(PlayerData::kKeyGamePlayCount, 6);
    // Puts the 6 into the file before the baseline is taken, so this commit is not counted against
    // the shutdown.
    engine::PlayerPrefs::Save();
    const int commits = engine::PlayerPrefs::Store().commits();
    int saves = 0;
    const Subscription count = profile->SaveDataMsg.Add([&] { ++saves; });
    loop->Shutdown();
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(engine::PlayerPrefs::Store().commits(), commits);
    EXPECT_EQ(Reread().GetInt(PlayerData::kKeyGamePlayCount), 6);
}

TEST_F(PlayerDataTest, TheLanguageIsAlwaysChineseWhateverTheDevice) {
    for (const auto system : {engine::SystemLanguage::English, engine::SystemLanguage::ChineseTraditional,
                              engine::SystemLanguage::German}) {
        engine::Application::SetSystemLanguage(system);
        EXPECT_EQ(profile->CurrentLanguage(), EAppLanguage::Chinese);
    }
}

TEST_F(PlayerDataTest, LoadingReadsTheStoredProfile) {
    // Seeding must come before Initialize, which reads these keys. A stored 1 means the tutorial
    // is done, so mIsNewTutorials() turns false.
    engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyGamePlayCount, 4);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyScore, 990);
    engine::PlayerPrefs::SetInt(PlayerData::kKeyIsBoxWatchAd, 0);
    profile->Initialize();
    EXPECT_FALSE(profile->mIsNewTutorials());
    EXPECT_EQ(profile->GamePlayCount(), 4);
    EXPECT_EQ(profile->mScore(), 990);
    EXPECT_FALSE(profile->isBoxWatchAd());
}

TEST_F(PlayerDataTest, TheScoreAndThePlayCountStopAtTheirLargestValue) {
    constexpr int kMost = std::numeric_limits<int>::max();
    profile->OnSetScore(kMost - 5);
    // The plain sum would be 95 above the largest int, and overflowing a signed int is undefined
    // behaviour, so the limit has to be applied without forming that sum in an int.
    profile->OnUpdateScore(100);
    EXPECT_EQ(profile->mScore(), kMost) << "points beyond the largest score are dropped, not wrapped";
    profile->OnUpdateScore(-kMost);
    EXPECT_EQ(profile->mScore(), 0);

    // The stored count is already the largest int, so loading must bring it down to kMost - 1.
    // Otherwise the first GamePlayCount() + 1 below would overflow before the setter could clamp
    // it.
    engine::PlayerPrefs::SetInt(PlayerData::kKeyGamePlayCount, kMost);
    profile->Initialize();
    // The rules count a new game as GamePlayCount() + 1: that must stay within an int.
    for (int game = 0; game < 3; ++game) profile->SetGamePlayCount(profile->GamePlayCount() + 1);
    EXPECT_EQ(profile->GamePlayCount(), kMost - 1);
}

TEST_F(PlayerDataTest, ASaveThatFailsIsAnnouncedWithItsReasonAndTheStoreKeepsTheLastSave) {
    profile->Initialize();
    profile->OnSetScore(300);
    // Gives the file a known good state, 300, to compare with after the failed save.
    profile->SaveData();
    std::vector<std::string> failures;
    const Subscription told = profile->eventSaveFailed.Add([&](const std::string& why) { failures.push_back(why); });
    EXPECT_TRUE(profile->SaveProblem().empty());

    // Another program takes the file's write lock: the save at pause cannot be written.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storeFile().c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, without waiting for a first write, and
    // holds it until the ROLLBACK below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    LogLines errors;
    profile->OnSetScore(900);
    Lifecycle(engine::InputEvent::Type::Pause);
    Frames(1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures.front().find("locked by another program"), std::string::npos) << failures.front();
    EXPECT_EQ(profile->SaveProblem(), failures.front());
    EXPECT_TRUE(errors.Contains("save failed"));
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(Reread().GetInt(PlayerData::kKeyScore), 300);

    // The score is not set again: 900 is still held in memory, and this second pause writes it.
    // Both events are queued first and handled within the one frame.
    Lifecycle(engine::InputEvent::Type::Resume);
    Lifecycle(engine::InputEvent::Type::Pause);
    Frames(1);
    EXPECT_EQ(failures.size(), 1u) << "the next save goes through";
    // A save that succeeds clears the earlier reason and announces nothing, so the failure list
    // stays at one entry.
    EXPECT_TRUE(profile->SaveProblem().empty());
    EXPECT_EQ(Reread().GetInt(PlayerData::kKeyScore), 900);
}
