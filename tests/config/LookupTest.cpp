// Every lookup of the eight tables on small tables made for the case, with their fallbacks and log lines.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "rules/GenerateHelper.h"
#include "tests/config/LogCapture.h"

namespace {

// Records added by hand do not pass through the loader, so DeserializeMember is run here to fill
// the fields that are worked out from the raw columns. It must run before the move, while the
// record is still whole.
template <typename R>
std::unique_ptr<ConfigDataBase> Derived(R record) {
    record.DeserializeMember();
    return std::make_unique<R>(std::move(record));
}

// Position in weights is level minus one: {0, 0, 0, 100} makes a band that can only give level 4.
// The score range includes both ends.
NumberLevelData Band(std::uint32_t id, int min, int max, std::array<std::int32_t, 4> weights) {
    NumberLevelData row;
    row.ID = id;
    row.ScoreMin = min;
    row.ScoreMax = max;
    row.NumLv_1 = weights[0];
    row.NumLv_2 = weights[1];
    row.NumLv_3 = weights[2];
    row.NumLv_4 = weights[3];
    return row;
}

// The three weights go with ShapeType::One, TwoVertical and TwoHorizontal, in that order.
ShapeData Shapes(std::uint32_t id, int min, int max, std::int32_t one, std::int32_t vertical, std::int32_t horizontal) {
    ShapeData row;
    row.ID = id;
    row.ScoreMin = min;
    row.ScoreMax = max;
    row.Shape_1 = one;
    row.Shape_2 = vertical;
    row.Shape_3 = horizontal;
    return row;
}

// The two strings hold IDs of bands in the number and shape tables, so "2" sends the later lookup
// to the row with ID 2 there.
GamePlayCountData PlayBand(std::uint32_t id, std::uint32_t min, std::uint32_t max, std::string numbers, std::string shapes) {
    GamePlayCountData row;
    row.ID = id;
    row.MinCount = min;
    row.MaxCount = max;
    row.NumberStr = std::move(numbers);
    row.ShapeStr = std::move(shapes);
    return row;
}

TEST(ConfigBase, KeepsTheFirstRecordOfAKeyAndTheFileOrder) {
    ConstStringDataConfig table;
    ConstStringData first;
    first.ID = 7;
    first.CN = "first";
    ConstStringData second = first;
    second.CN = "second";
    ConstStringData other;
    other.ID = 3;
    table.AddData(std::make_unique<ConstStringData>(first));
    // Key 7 is already taken, so this record is dropped and the list ends up with two rows, not
    // three.
    table.AddData(std::make_unique<ConstStringData>(second));
    table.AddData(std::make_unique<ConstStringData>(other));
    // A record of another table's type is accepted by the call but must not show up in the typed
    // list.
    table.AddData(std::make_unique<TreeData>());
    const auto& list = table.GetDataList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->CN, "first");
    EXPECT_EQ(list[1]->ID, 3u);
    // Comparing addresses shows that the second call hands out the same vector, so references
    // taken earlier stay usable.
    EXPECT_EQ(&table.GetDataList(), &list) << "the list is built once";
}

TEST(ConfigBase, AMissingKeyIsLoggedWithTheTableTypeNameAndGivesNull) {
    LogCapture log;
    PropScoreDataConfig table;
    EXPECT_EQ(table.GetData(42), nullptr);
    // The text is compared whole, so a change to the message or to the Assets.Config prefix breaks
    // this test.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"can't find Assets.Config.PropScoreDataConfig data by key = 42"}));
}

// The bands leave a hole at 3 and 4 and end at 20, which gives the test a count below, between and
// above them.
class PlayCountBands : public testing::Test {
protected:
    PlayCountBands() {
        table.AddData(Derived(PlayBand(1, 0, 2, "1", "1")));
        table.AddData(Derived(PlayBand(2, 5, 9, "2", "2")));
        table.AddData(Derived(PlayBand(3, 10, 20, "3", "3")));
    }
    GamePlayCountDataConfig table;
};

TEST_F(PlayCountBands, NegativeCountsTakeTheFirstBandGapsTheLowerAndHighCountsTheLast) {
    struct Case {
        int count;
        std::uint32_t band;
    };
    // Count 3 lies between band 1 (up to 2) and band 2 (from 5) and stays with band 1. Counts 21
    // and 1000 are past 20 and keep band 3.
    for (const Case& c : {Case{-1, 1}, Case{0, 1}, Case{2, 1}, Case{3, 1}, Case{5, 2}, Case{9, 2}, Case{15, 3}, Case{21, 3},
                          Case{1000, 3}})
        EXPECT_EQ(table.GetDataByCount(c.count)->ID, c.band) << c.count;
}

TEST(PlayerRate, AScoreOfZeroOrLessTakesTheFirstBandWithoutSearching) {
    PlayerRateDataConfig table;
    PlayerRateData low;
    low.ID = 1;
    low.ScoreMin = 5;  // 0 is outside every band, so only the rule can give the first row
    low.ScoreMax = 99;
    PlayerRateData high;
    high.ID = 2;
    high.ScoreMin = 100;
    high.ScoreMax = 199;
    table.AddData(std::make_unique<PlayerRateData>(low));
    table.AddData(std::make_unique<PlayerRateData>(high));
    EXPECT_EQ(table.GetPlayerRateByScore(0)->ID, 1u);
    EXPECT_EQ(table.GetPlayerRateByScore(-5)->ID, 1u);
    EXPECT_EQ(table.GetPlayerRateByScore(150)->ID, 2u);
    // 500 is above the last ScoreMax of 199 and still gets a row, so a high score does not give
    // null here.
    EXPECT_EQ(table.GetPlayerRateByScore(500)->ID, 2u);
}

TEST(ShapeLookup, ExcludedShapesAreNeverDrawnAndAllExcludedGivesOne) {
    ShapeDataConfig table;
    // The vertical shape has 1000 of the 1100 total weight. If the exclusion failed, about ten
    // draws in eleven would show it, so 500 draws cannot miss the mistake.
    table.AddData(Derived(Shapes(1, 0, 999, 50, 1000, 50)));
    const ShapeType all[] = {ShapeType::One, ShapeType::TwoVertical, ShapeType::TwoHorizontal};
    // One is itself on the excluded list here, yet it is the fallback when no candidate remains.
    // Callers therefore get a shape in this case, even one they ruled out.
    EXPECT_EQ(table.GetShapeByScore(10, all), ShapeType::One);
    GameRandom::Seed(5);
    const ShapeType noVertical[] = {ShapeType::TwoVertical};
    std::set<ShapeType> drawn;
    for (int i = 0; i < 500; ++i) drawn.insert(table.GetShapeByScore(10, noVertical));
    // Equality of the sets checks two things: the excluded shape never came up, and both remaining
    // shapes did.
    EXPECT_EQ(drawn, (std::set<ShapeType>{ShapeType::One, ShapeType::TwoHorizontal}));
}

TEST(ShapeLookup, TheOnlyCandidateLeftIsReturnedWhateverItsWeight) {
    ShapeDataConfig table;
    // Horizontal has weight 0 and could not win a weighted draw, but once the other two are
    // excluded it is the answer.
    table.AddData(Derived(Shapes(1, 0, 999, 100, 100, 0)));
    const ShapeType pairsOut[] = {ShapeType::One, ShapeType::TwoVertical};
    EXPECT_EQ(table.GetShapeByScore(10, pairsOut), ShapeType::TwoHorizontal);
}

// Score 10 is below both ranges and takes band 1, because 999 is the first ScoreMax not less than
// 10. Score 1500 passes 999 and stops at 1999, and 5000 passes both and keeps the last band.
TEST(ShapeLookup, ByScoreTakesTheFirstBandWhoseMaxReachesTheScore) {
    ShapeDataConfig table;
    table.AddData(Derived(Shapes(1, 500, 999, 100, 0, 0)));
    table.AddData(Derived(Shapes(2, 1000, 1999, 0, 100, 0)));
    EXPECT_EQ(table.GetShapeByScore(10, {}), ShapeType::One) << "ScoreMin is not consulted";
    EXPECT_EQ(table.GetShapeByScore(1500, {}), ShapeType::TwoVertical);
    EXPECT_EQ(table.GetShapeByScore(5000, {}), ShapeType::TwoVertical) << "the last band above every band";
}

TEST(ShapeLookup, ByCountSearchesOnlyTheNamedBands) {
    LogCapture log;
    ShapeDataConfig table;
    // Both bands cover 0 to 999, so the score cannot tell them apart and the result depends on the
    // list of IDs alone.
    table.AddData(Derived(Shapes(1, 0, 999, 100, 0, 0)));
    table.AddData(Derived(Shapes(2, 0, 999, 0, 0, 100)));
    EXPECT_EQ(table.GetShapeByCount(10, {2}, {}), ShapeType::TwoHorizontal);
    // This call follows one with the selection {2} on the same table. Boundaries kept from that
    // call would give TwoHorizontal again.
    EXPECT_EQ(table.GetShapeByCount(10, {1}, {}), ShapeType::One) << "another selection rebuilds the boundary list";
    // No row has ID 9, so two errors follow in a fixed order: first the failed key lookup, then
    // the empty selection that it leaves. The shape falls back to One.
    EXPECT_EQ(table.GetShapeByCount(10, {9}, {}), ShapeType::One);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"can't find Assets.Config.ShapeDataConfig data by key = 9",
                                                    "GetBlockInfoByPlayCont error data.Count = 0"}));
}

TEST(NumberLookup, DrawsEachBlockIndependentlyFromTheBandOfTheScore) {
    NumberLevelDataConfig table;
    table.AddData(Derived(Band(1, 0, 99, {0, 50, 50, 0})));
    table.AddData(Derived(Band(2, 100, 199, {0, 0, 0, 100})));
    GameRandom::Seed(11);
    std::set<int> levels;
    for (int i = 0; i < 200; ++i) {
        // Score 50 falls in band 1, where only levels 2 and 3 have weight. The 200 rounds of two
        // blocks give 400 draws, enough for both levels to appear.
        const std::vector<BlockInfo> blocks = table.GetBlockInfoByScore(50, 2);
        ASSERT_EQ(blocks.size(), 2u);
        for (const BlockInfo& block : blocks) {
            EXPECT_EQ(block.mType, BlcokType::Common);
            EXPECT_EQ(block.mDir, 0);
            levels.insert(block.mLevel);
        }
    }
    EXPECT_EQ(levels, (std::set<int>{2, 3}));
    // Band 2 puts all its weight on level 4, so a single draw settles the result whatever the
    // random state.
    EXPECT_EQ(table.GetBlockInfoByScore(150, 1).front().mLevel, 4);
    EXPECT_EQ(table.GetBlockInfoByScore(5000, 1).front().mLevel, 4) << "the last band above every band";
}

// Three blocks are requested and one comes back, so a caller must go by the size of the result and
// not by the number it asked for. Level 0 marks that nothing could be drawn.
TEST(NumberLookup, ABandWithoutWeightsGivesOneLevelZeroBlockAndStops) {
    NumberLevelDataConfig table;
    table.AddData(Derived(Band(1, 0, 99, {0, 0, 0, 0})));
    const std::vector<BlockInfo> blocks = table.GetBlockInfoByScore(10, 3);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].mLevel, 0);
}

TEST(NumberLookup, ByPlayCountUsesTheNamedBandsAndNoneGivesNull) {
    LogCapture log;
    NumberLevelDataConfig table;
    // Band 1 covers every score used below up to 999, but it is not in {2, 3}. A level of 1 from
    // those calls would mean that the selection was ignored.
    table.AddData(Derived(Band(1, 0, 999, {100, 0, 0, 0})));
    table.AddData(Derived(Band(2, 0, 99, {0, 100, 0, 0})));
    table.AddData(Derived(Band(3, 100, 999, {0, 0, 100, 0})));
    EXPECT_EQ(table.GetBlockInfoByPlayCont(50, 1, {2, 3})->front().mLevel, 2);
    EXPECT_EQ(table.GetBlockInfoByPlayCont(500, 1, {2, 3})->front().mLevel, 3);
    EXPECT_EQ(table.GetBlockInfoByPlayCont(5000, 1, {2, 3})->front().mLevel, 3) << "above every band: the last selected";
    EXPECT_EQ(table.GetBlockInfoByPlayCont(500, 1, {1})->front().mLevel, 1);
    // Checked before the empty selection, so that the one error expected below can only come from
    // that call.
    EXPECT_TRUE(log.errors.empty());
    // With no band selected the optional is empty, so callers must test it before they dereference
    // it, as the calls above do not need to.
    EXPECT_FALSE(table.GetBlockInfoByPlayCont(50, 1, {}).has_value());
    EXPECT_EQ(log.errors, (std::vector<std::string>{"GetBlockInfoByPlayCont error data.Count = 0"}));
}

TEST(PlanetLookup, TheRowWhoseScoreWasReachedAndTheLastRowOtherwise) {
    PlanetSizeDataConfig table;
    for (auto [id, score, size] : {std::tuple{1u, 100, 0.1f}, std::tuple{2u, 500, 0.5f}, std::tuple{3u, 900, 0.9f}}) {
        PlanetSizeData row;
        row.ID = id;
        row.Score = score;
        row.AddSize = size;
        table.AddData(std::make_unique<PlanetSizeData>(row));
    }
    struct Case {
        int score;
        float size;
    };
    // A row holds from its own Score up to just below the next one: 499 still has 0.1 and 500
    // changes to 0.5. Score 50 is below the first row and gets the last row's 0.9, not the
    // smallest size. The sizes are returned unchanged, so comparing floats exactly works.
    for (const Case& c : {Case{100, 0.1f}, Case{499, 0.1f}, Case{500, 0.5f}, Case{5000, 0.9f}, Case{50, 0.9f}})
        EXPECT_EQ(table.GetAddSizeByScore(c.score), c.size) << c.score;
    // An empty table has no last row to fall back on, and the lookup gives zero.
    EXPECT_EQ(PlanetSizeDataConfig().GetAddSizeByScore(10), 0.0f);
}

TEST(PropLookup, NextTreeIsTheFirstRewardAboveTheCount) {
    PropScoreDataConfig table;
    for (auto [id, trees] : {std::pair{1u, 10}, std::pair{2u, 20}}) {
        PropScoreData row;
        row.ID = id;
        row.TreeNum = trees;
        table.AddData(Derived(row));
    }
    EXPECT_EQ(table.GetNextTree(0)->ID, 1u);
    EXPECT_EQ(table.GetNextTree(10)->ID, 2u) << "a count equal to a row's TreeNum gives the following row";
    // 20 is the highest TreeNum, so no reward lies above it and the caller must expect null.
    EXPECT_EQ(table.GetNextTree(20), nullptr);
    // Unlike GetNextTree, this lookup needs an exact match: 15 lies between the rows for 10 and 20
    // and finds nothing.
    EXPECT_EQ(table.GetPropByTreeNum(20)->ID, 2u);
    EXPECT_EQ(table.GetPropByTreeNum(15), nullptr);
}

TEST(TreeLookup, IndexesOfTheFirstRowOfAKind) {
    TreeDataConfig table;
    // Rows 1 and 3 are both of kind 1. Index 9 belongs to the later one and must not appear in any
    // result below.
    for (auto [id, type, indexes] : {std::tuple{1u, 1, "3,4"}, std::tuple{2u, 2, "0"}, std::tuple{3u, 1, "9"}}) {
        TreeData row;
        row.ID = id;
        row.Type = type;
        row.TreeIdx = indexes;
        table.AddData(Derived(row));
    }
    EXPECT_EQ(table.GetAllTreeIdxByBlockType(BlcokType::Common), (std::vector<std::int32_t>{3, 4}));
    EXPECT_TRUE(table.GetAllTreeIdxByBlockType(BlcokType::BombCir).empty()) << "\"0\" lists no index";
    EXPECT_TRUE(table.GetAllTreeIdxByBlockType(BlcokType::BombHor).empty());
    // No row has this kind, and the single-index lookup answers 0 where the list lookup answers
    // with an empty list.
    EXPECT_EQ(table.GetTreeIdxByBlockType(BlcokType::BombHor), 0);
    std::set<int> drawn;
    // The single index is drawn at random from the row's list, so both 3 and 4 must turn up over
    // 100 draws.
    for (int i = 0; i < 100; ++i) drawn.insert(table.GetTreeIdxByBlockType(BlcokType::Common));
    EXPECT_EQ(drawn, (std::set<int>{3, 4}));
}

TEST(RandomList, APickByWeightNeverTakesAZeroWeight) {
    std::vector<BlcokGenerateWeight> two(2);
    two[0].mLevel = 1;
    two[0].mWeight = 0;
    two[1].mLevel = 2;
    two[1].mWeight = 1;
    GameRandom::Seed(3);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(GenerateHelper::GetRandomList(two, 1).front().mLevel, 2);

    std::vector<BlcokGenerateWeight> one(1);
    one[0].mWeight = 0;
    EXPECT_EQ(GenerateHelper::GetRandomList(one, 1).size(), 1u) << "a list no longer than the count comes back whole";
    // A count of 0 also gives back the whole list, not an empty one.
    EXPECT_EQ(GenerateHelper::GetRandomList(two, 0).size(), 2u);
    // The three candidates keep their default weight. The list is longer than the count, so a draw
    // is needed, and with nothing to draw the result is empty. Calling front() on it would be
    // undefined.
    std::vector<BlcokGenerateWeight> zeros(3);
    EXPECT_TRUE(GenerateHelper::GetRandomList(zeros, 1).empty());
}

TEST(RandomList, HeavierCandidatesWinMoreOftenButLightOnesKeepAChance) {
    std::vector<ShapeWeight> shapes(3);
    shapes[0] = {{70}, ShapeType::One};
    shapes[1] = {{20}, ShapeType::TwoVertical};
    shapes[2] = {{10}, ShapeType::TwoHorizontal};
    GameRandom::Seed(8);
    std::map<ShapeType, int> wins;
    // Only the order of the wins and a nonzero last place are checked, not shares of 70, 20 and 10
    // percent, so the test also holds for a draw that is not strictly proportional.
    for (int i = 0; i < 4000; ++i) ++wins[GenerateHelper::GetRandomList(shapes, 1).front().mType];
    EXPECT_GT(wins[ShapeType::One], wins[ShapeType::TwoVertical]);
    EXPECT_GT(wins[ShapeType::TwoVertical], wins[ShapeType::TwoHorizontal]);
    EXPECT_GT(wins[ShapeType::TwoHorizontal], 0);
}

TEST(CommonFunction, NeighboursStayOnTheBoard) {
    struct Case {
        int index;
        BlockDir dir;
        int neighbour;
    };
    // The board is five wide and numbered row by row, so Right and Left move by 1 and Back and
    // Front by 5. Index 4 ends the first row, so Right gives -1 and not 5. Index 5 starts the
    // second row, so Left gives -1 and not 4.
    for (const Case& c : {Case{4, BlockDir::Right, -1}, Case{7, BlockDir::Front, 2}, Case{20, BlockDir::Back, -1},
                          Case{5, BlockDir::Left, -1}, Case{0, BlockDir::Front, -1}, Case{12, BlockDir::Back, 17},
                          Case{12, BlockDir::Left, 11}, Case{24, BlockDir::Right, -1}})
        EXPECT_EQ(CommonFunction::FindDirIndex(c.index, c.dir), c.neighbour) << c.index;
    // Coordinates run from 0 to size minus one: 4 is the last valid one on a board of five, and 5
    // is already outside.
    EXPECT_TRUE(CommonFunction::IsValidTileEntity({4, 4}, 5, 5));
    EXPECT_FALSE(CommonFunction::IsValidTileEntity({-1, 0}, 5, 5));
    EXPECT_FALSE(CommonFunction::IsValidTileEntity({0, 5}, 5, 5));
}

TEST(CommonFunction, TextsAndSpritesOfALanguage) {
    LogCapture log;
    ConfigManager& tables = *ConfigManager::Instance();
    const ConstStringDataConfig saved = std::move(tables.ConstStringData);
    // The instance is shared by the whole test program, and a moved-from table has no promised
    // content, so a fresh one is assigned before rows are added.
    tables.ConstStringData = ConstStringDataConfig();
    ConstStringData text;
    text.ID = 20;
    text.CN = "还差{0}分";
    text.EN = "{0} to go";
    tables.ConstStringData.AddData(std::make_unique<ConstStringData>(text));
    EXPECT_EQ(CommonFunction::GetConstString(20, EAppLanguage::Chinese), "还差{0}分");
    EXPECT_EQ(CommonFunction::GetConstString(20, EAppLanguage::English), "{0} to go");
    // A language without a text of its own here, such as DE, gets the English one.
    EXPECT_EQ(CommonFunction::GetConstString(20, EAppLanguage::DE), "{0} to go");
    EXPECT_EQ(CommonFunction::GetConstString(99, EAppLanguage::Chinese), "");
    // The single error comes from the missing key 99, which gives an empty text. The DE fallback
    // logs nothing.
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(CommonFunction::GetSpriteNameByType("btn_play", EAppLanguage::Chinese), "btn_play_CN");
    EXPECT_EQ(CommonFunction::GetSpriteNameByType("btn_play", EAppLanguage::English), "btn_play");
    tables.ConstStringData = std::move(const_cast<ConstStringDataConfig&>(saved));
}

TEST(CommonFunction, PlayCountJoinsChooseTheBandsOfTheGamesAlreadyPlayed) {
    // The tables belong to the shared instance and are put back at the end. An ASSERT in between
    // would return early and leave the small tables in place for later tests.
    ConfigManager& tables = *ConfigManager::Instance();
    GamePlayCountDataConfig savedCounts = std::move(tables.PlayerCountData);
    NumberLevelDataConfig savedNumbers = std::move(tables.NumberLevelData);
    ShapeDataConfig savedShapes = std::move(tables.ShapeData);
    tables.PlayerCountData = GamePlayCountDataConfig();
    tables.NumberLevelData = NumberLevelDataConfig();
    tables.ShapeData = ShapeDataConfig();
    // The last argument of the calls below counts the current game, so the bands are searched with
    // one less: game 1 looks up 0 and finds this row, game 2 looks up 1 and finds the next.
    tables.PlayerCountData.AddData(Derived(PlayBand(1, 0, 0, "1", "1")));
    tables.PlayerCountData.AddData(Derived(PlayBand(2, 1, 100, "2", "2")));
    // Each band has all its weight on one level or shape, so the result tells which band was used:
    // level 1 or 3, One or TwoVertical.
    tables.NumberLevelData.AddData(Derived(Band(1, 0, 999, {100, 0, 0, 0})));
    tables.NumberLevelData.AddData(Derived(Band(2, 0, 999, {0, 0, 100, 0})));
    tables.ShapeData.AddData(Derived(Shapes(1, 0, 999, 100, 0, 0)));
    tables.ShapeData.AddData(Derived(Shapes(2, 0, 999, 0, 100, 0)));

    EXPECT_EQ(CommonFunction::GetBlockInfoByScore(0, 1, 1)->front().mLevel, 1) << "the first game plays the first band";
    EXPECT_EQ(CommonFunction::GetBlockInfoByScore(0, 1, 2)->front().mLevel, 3);
    EXPECT_EQ(CommonFunction::GetShapeByScore(0, {}, 1), ShapeType::One);
    EXPECT_EQ(CommonFunction::GetShapeByScore(0, {}, 2), ShapeType::TwoVertical);

    // Without any play-count band the block lookup gives no value, while the shape lookup still
    // answers One.
    tables.PlayerCountData = GamePlayCountDataConfig();
    EXPECT_FALSE(CommonFunction::GetBlockInfoByScore(0, 1, 1).has_value());
    EXPECT_EQ(CommonFunction::GetShapeByScore(0, {}, 1), ShapeType::One);

    tables.PlayerCountData = std::move(savedCounts);
    tables.NumberLevelData = std::move(savedNumbers);
    tables.ShapeData = std::move(savedShapes);
}

}  // namespace

TEST(TreeLookup, TheKindIsTheWholeValueTheFileHolds) {
    TreeDataConfig table;
    // 257 and 1 agree in their lowest byte; only the row of kind 1 is a Common row.
    for (auto [id, type, indexes] : {std::tuple{1u, 257, "7"}, std::tuple{2u, 1, "3"}, std::tuple{3u, -255, "8"}}) {
        TreeData row;
        row.ID = id;
        row.Type = type;
        row.TreeIdx = indexes;
        table.AddData(Derived(row));
    }
    EXPECT_EQ(static_cast<int>(table.GetData(1)->TileType), 257);
    EXPECT_EQ(table.GetAllTreeIdxByBlockType(BlcokType::Common), (std::vector<std::int32_t>{3}));
    EXPECT_EQ(table.GetTreeIdxByBlockType(BlcokType::Common), 3);
}
