// The props inventory: counts, video uses, their store keys, and their life over new and resumed games.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/DesktopJavaBridge.h"
#include "tests/rules/GameHarness.h"

namespace {

using engine::PlayerPrefs;

// Launches a real game and works on its live inventory, then compares the counts in memory with
// what was written to the store. Index 0 of the counts is the Number prop and index 1 the
// Direction prop.
class Props : public testing::Test {
protected:
    Props() : game(testing::UnitTest::GetInstance()->current_test_info()->name()) {}

    static GameProp& Inventory() { return GameHarness::Logic()->mGameProp; }
    // The order is the owned counts of both props, then their video uses. The default -1 tells a
    // missing key from a stored 0.
    static std::vector<int> StoredCounts() {
        return {PlayerPrefs::GetInt("Orvane.Game.Match.ITME0", -1), PlayerPrefs::GetInt("Orvane.Game.Match.ITME1", -1),
                PlayerPrefs::GetInt("Orvane.Game.Match.AD_ITME0", -1), PlayerPrefs::GetInt("Orvane.Game.Match.AD_ITME1", -1)};
    }
    // Rewarded videos switched off in the SDK stand-in.
    void VideosOff() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the new bridge is created.
        std::ofstream(game.dataFolder() / "sdk-settings.json") << R"({"includeAD": false})";
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(game.dataFolder()));
    }

    GameHarness game;
};

TEST_F(Props, UsingAndAddingStoresBothCountsOfBothProps) {
    game.Launch();
    GameProp& props = Inventory();
    props.PropNum = {0, 2};
    props.PropAdNum = {1, 1};
    EXPECT_EQ(props.UseProp(GamePropType::Number), 0) << "none owned: stays 0";
    // The counts were set in memory only, so finding all four in the store shows that the call
    // wrote them.
    EXPECT_EQ(StoredCounts(), (std::vector<int>{0, 2, 1, 1})) << "stored even when nothing was spent";
    EXPECT_EQ(props.UseProp(GamePropType::Direction), 1);
    props.AddProp(GamePropType::Number, 3);
    EXPECT_EQ(StoredCounts(), (std::vector<int>{3, 1, 1, 1}));
    EXPECT_TRUE(props.CanUseProp(GamePropType::Number));

    EXPECT_TRUE(props.CanUseAdProp(GamePropType::Direction)) << "the desktop stand-in offers videos";
    EXPECT_EQ(props.UseAdProp(GamePropType::Direction), 0);
    EXPECT_FALSE(props.CanUseAdProp(GamePropType::Direction)) << "no video use left";
    EXPECT_EQ(StoredCounts(), (std::vector<int>{3, 1, 1, 0}));
}

TEST_F(Props, VideosOffMeansNoVideoUseWhateverIsLeft) {
    game.Launch();
    VideosOff();
    GameProp& props = Inventory();
    props.PropAdNum = {4, 4};
    EXPECT_FALSE(props.CanUseAdProp(GamePropType::Number));
    // The refused use returns the count unchanged, 4, and doesn't spend one.
    EXPECT_EQ(props.UseAdProp(GamePropType::Number), 4);
    EXPECT_EQ(StoredCounts()[2], 4);
}

TEST_F(Props, MissingKeysReadAsTheStartingStock) {
    game.Launch();
    for (const char* key : {"Orvane.Game.Match.ITME0", "Orvane.Game.Match.ITME1", "Orvane.Game.Match.AD_ITME0",
                            "Orvane.Game.Match.AD_ITME1"})
        PlayerPrefs::DeleteKey(key);
    GameProp& props = Inventory();
    // The nines differ from the starting stock, so they would show if LoadData left a count alone.
    props.PropNum = {9, 9};
    props.PropAdNum = {9, 9};
    props.LoadData();
    const int base = GameData::Instance()->PropBaseNum;
    EXPECT_EQ(props.PropNum, (std::array<int, 2>{base, base}));
    EXPECT_EQ(props.PropAdNum, (std::array<int, 2>{base, base})) << "the video uses too read the owned stock";
}

TEST_F(Props, AResumedGameKeepsItsCountsANewGameResetsThem) {
    game.Launch();
    // These counts are unlike those of a new game, so a reset during the relaunch would be
    // noticed.
    Inventory().PropNum = {0, 5};
    Inventory().PropAdNum = {0, 0};
    game.Quit();
    game.Relaunch();
    EXPECT_EQ(Inventory().PropNum, (std::array<int, 2>{0, 5}));
    EXPECT_EQ(Inventory().PropAdNum, (std::array<int, 2>{0, 0}));

    GameHarness::Logic()->ResetGame(0, 0);
    ASSERT_TRUE(game.RunUntilIdle());
    const GameData* tuning = GameData::Instance();
    EXPECT_EQ(Inventory().PropNum, (std::array<int, 2>{tuning->PropBaseNum, tuning->PropBaseNum}));
    // A new game takes its video uses from their own setting, while missing keys fall back to the
    // owned stock.
    EXPECT_EQ(Inventory().PropAdNum, (std::array<int, 2>{tuning->PropAdNum, tuning->PropAdNum}));
}

}  // namespace
