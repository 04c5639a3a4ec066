// The tables the build compiles: they load without a complaint and hold what the lookups and the game need.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "engine/Resources.h"
#include "tests/config/LogCapture.h"

namespace {

// The tables are loaded once for the whole suite and then shared, so its tests must not change
// them.
class ShippedTables : public testing::Test {
protected:
    // The root must be set before loading, and the capture must exist by then to see the errors.
    // They are copied to a static because the capture ends with this function.
    static void SetUpTestSuite() {
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        LogCapture log;
        ConfigManager::Instance()->LoadConfig();
        s_LoadErrors = log.errors;
    }

    // Gives a const reference, so a test cannot alter the shared tables by accident.
    static const ConfigManager& Tables() { return *ConfigManager::Instance(); }

    static inline std::vector<std::string> s_LoadErrors;
};

TEST_F(ShippedTables, EveryTableLoadsWithRowsAndNoError) {
    // The message is evaluated just on failure, so front() is not called on an empty list.
    EXPECT_TRUE(s_LoadErrors.empty()) << s_LoadErrors.front();
    EXPECT_FALSE(Tables().ConstStringData.GetDataList().empty());
    EXPECT_FALSE(Tables().NumberLevelData.GetDataList().empty());
    EXPECT_FALSE(Tables().ShapeData.GetDataList().empty());
    EXPECT_FALSE(Tables().PlayerCountData.GetDataList().empty());
    EXPECT_FALSE(Tables().TreeData.GetDataList().empty());
    EXPECT_FALSE(Tables().PlanetSizeData.GetDataList().empty());
    EXPECT_FALSE(Tables().PropScoreData.GetDataList().empty());
    EXPECT_FALSE(Tables().PlayerRateData.GetDataList().empty());
}

TEST_F(ShippedTables, EveryTextTheCodeAsksForHasBothLanguages) {
    LogCapture log;
    // The ids are listed by hand: a text that the code newly asks for has to be added here to be
    // covered.
    for (std::uint32_t id : {12u, 13u, 14u, 15u, 16u, 17u, 19u, 20u, 21u, 28u, 29u}) {
        EXPECT_FALSE(CommonFunction::GetConstString(id, EAppLanguage::Chinese).empty()) << id;
        EXPECT_FALSE(CommonFunction::GetConstString(id, EAppLanguage::English).empty()) << id;
    }
    // These four texts need a place for a number to be filled in. The placeholder is checked in
    // the Chinese text.
    for (std::uint32_t id : {12u, 13u, 20u, 21u})
        EXPECT_NE(CommonFunction::GetConstString(id, EAppLanguage::Chinese).find("{0}"), std::string::npos) << id;
    // A lookup that found its text must not have logged an error on the way.
    EXPECT_TRUE(log.errors.empty());
}

// Each play-count band's level and shape bands must form a range list the search can use, from score 0 up
// without a gap, so that every score of every game finds its own band.
TEST_F(ShippedTables, EachPlayCountBandNamesContiguousAscendingScoreBands) {
    LogCapture log;
    for (const GamePlayCountData* band : Tables().PlayerCountData.GetDataList()) {
        SCOPED_TRACE("play-count band " + std::to_string(band->ID));
        // Both lists are dereferenced below, so a row lacking either one ends the test here.
        ASSERT_TRUE(band->NumberIDs && band->ShapeIDs);
        // Generic, so that level and shape tables share one check. A failed ASSERT_NE leaves just
        // this lambda, and the other table is still checked.
        auto checkBands = [](const auto& table, const std::vector<std::uint32_t>& ids) {
            // The score at which the coming band has to start. After a band from 0 to 99 it is
            // 100, so both a gap and an overlap show. It has 64 bits because the last ScoreMax + 1
            // does not fit in 32.
            std::int64_t next = 0;
            for (std::uint32_t id : ids) {
                const auto* row = table.GetData(id);
                ASSERT_NE(row, nullptr) << id;
                EXPECT_EQ(row->ScoreMin, next) << "band " << id;
                next = std::int64_t{row->ScoreMax} + 1;
            }
            // 1 << 31 is 2147483648, so the last ScoreMax must be 2147483647, the largest 32-bit
            // score. An empty id list leaves next at 0 and fails here.
            EXPECT_EQ(next, std::int64_t{1} << 31) << "the last band reaches every score";
        };
        checkBands(Tables().NumberLevelData, *band->NumberIDs);
        checkBands(Tables().ShapeData, *band->ShapeIDs);
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ShippedTables, NewBlocksAreCommonAndClimbFromOnesAndTwos) {
    GameRandom::Seed(1);
    // Four game counts and six scores make 24 pairs, each with 200 drawn blocks. The tighter limit
    // of level 3 applies to score 0 in games 1 and 2.
    for (int games : {1, 2, 5, 50})
        for (int score : {0, 500, 2500, 7000, 20000, 200000}) {
            const auto blocks = CommonFunction::GetBlockInfoByScore(score, 200, games);
            ASSERT_TRUE(blocks.has_value());
            for (const BlockInfo& block : *blocks) {
                EXPECT_EQ(block.mType, BlcokType::Common);
                EXPECT_GE(block.mLevel, 1);
                EXPECT_LE(block.mLevel, 10);
                // A game starts with the blocks that merge away easily.
                if (score == 0 && games <= 2) {
                    EXPECT_LE(block.mLevel, 3) << games;
                }
            }
        }
}

// The first games draw lower levels and more single blocks than later games at the same score.
TEST_F(ShippedTables, TheFirstGamesAreGentlerThanLaterOnes) {
    // The comparisons below rest on 4000 random draws each. The fixed seed keeps them repeatable,
    // but another seed, order of calls or table content gives other samples.
    GameRandom::Seed(2);
    auto meanLevel = [](int games, int score) {
        const auto blocks = *CommonFunction::GetBlockInfoByScore(score, 4000, games);
        // The start value 0.0 makes the sum a double. With an int the mean would lose its
        // fraction, and two close means could come out equal.
        return std::accumulate(blocks.begin(), blocks.end(), 0.0, [](double sum, const BlockInfo& b) { return sum + b.mLevel; }) /
               blocks.size();
    };
    auto singles = [](int games, int score) {
        int count = 0;
        for (int i = 0; i < 4000; ++i) count += CommonFunction::GetShapeByScore(score, {}, games) == ShapeType::One;
        return count;
    };
    for (int score : {0, 1500, 6000}) {
        EXPECT_LT(meanLevel(1, score), meanLevel(3, score)) << score;
        EXPECT_LT(meanLevel(3, score), meanLevel(20, score)) << score;
        EXPECT_GT(singles(1, score), singles(3, score)) << score;
        // Equality is allowed in this one comparison, so the singles may already have levelled off
        // by the third game.
        EXPECT_GE(singles(3, score), singles(20, score)) << score;
    }
}

TEST_F(ShippedTables, EveryKindThatPlantsTreesHasATemplate) {
    // The kind is cast to a number for the failure message.
    for (BlcokType kind : {BlcokType::Common, BlcokType::BombCir, BlcokType::BombVer, BlcokType::BombHor, BlcokType::UltimateBomb})
        EXPECT_FALSE(Tables().TreeData.GetAllTreeIdxByBlockType(kind).empty()) << static_cast<int>(kind);
}

TEST_F(ShippedTables, RewardsComeAtAscendingTreeCountsAndTheFirstOneEarly) {
    const PropScoreData* next = Tables().PropScoreData.GetNextTree(0);
    ASSERT_NE(next, nullptr);
    EXPECT_LE(next->TreeNum, 20);
    int rewards = 0;
    // Each reward's tree count is the starting point for the next search. GetNextTree must
    // therefore answer with a higher count, or the loop would not end, and two rows with the same
    // count would leave the total short.
    for (; next != nullptr; next = Tables().PropScoreData.GetNextTree(next->TreeNum)) ++rewards;
    EXPECT_EQ(rewards, static_cast<int>(Tables().PropScoreData.GetDataList().size())) << "every reward is reachable in turn";
}

TEST_F(ShippedTables, PlanetGrowsWithTheScoreFromNothingToFull) {
    EXPECT_EQ(Tables().PlanetSizeData.GetAddSizeByScore(0), 0.0f);
    float previous = 0;
    // Takes 401 samples, from 0 to 100000. The size may stay level between two of them but must
    // not shrink.
    for (int score = 0; score <= 100000; score += 250) {
        const float size = Tables().PlanetSizeData.GetAddSizeByScore(score);
        EXPECT_GE(size, previous) << score;
        previous = size;
    }
    // Here previous holds the size at score 100000, which must be exactly full.
    EXPECT_EQ(previous, 1.0f);
}

TEST_F(ShippedTables, PlayerRateRisesWithTheScore) {
    // Starts below any percentage, so the first sample passes even with a rate of 0.
    int previous = -1;
    for (int score = 0; score <= 100000; score += 100) {
        const PlayerRateData* rate = Tables().PlayerRateData.GetPlayerRateByScore(score);
        ASSERT_NE(rate, nullptr);
        EXPECT_GE(rate->PlayerRate, previous) << score;
        previous = rate->PlayerRate;
    }
    // The rates never fell along the way, so checking the last one bounds all the samples.
    EXPECT_LE(previous, 100);
}

}  // namespace
