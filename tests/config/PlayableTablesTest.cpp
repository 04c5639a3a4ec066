// Tables that lost rows are refused before a game starts that could never deal a block.
#include <gtest/gtest.h>

#include <functional>

#include "config/ConfigLoadTool.h"
#include "config/PlayableTables.h"
#include "tests/config/TestFiles.h"

namespace {

// The pair of tables Problem compares; each case fills a new one, so rows do not carry over.
struct Tables {
    NumberLevelDataConfig levels;
    GamePlayCountDataConfig bands;
};

// Only one level gets a weight, so a weight of 0 makes the whole row weigh nothing.
// DeserializeMember runs once the raw fields are set, and the table then takes ownership of the
// row.
void AddLevelRow(Tables& tables, std::uint32_t id, std::int32_t weight) {
    auto row = std::make_unique<NumberLevelData>();
    row->ID = id;
    row->ScoreMax = 1000;
    row->NumLv_2 = weight;
    row->DeserializeMember();
    tables.levels.AddData(std::move(row));
}

// The limits rise with the id (row 1 ends at 10, row 2 at 20), and numbers holds level row ids
// separated by colons.
void AddBand(Tables& tables, std::uint32_t id, const std::string& numbers) {
    auto row = std::make_unique<GamePlayCountData>();
    row->ID = id;
    row->MaxCount = 10 * id;
    row->NumberStr = numbers;
    row->DeserializeMember();
    tables.bands.AddData(std::move(row));
}

TEST(PlayableTables, TheShippedTablesArePlayable) {
    const auto levels = ConfigLoadTool::Deserialize<NumberLevelDataConfig>(ReadFileBytes(CompiledTable("NumberLevelDataConfig")));
    const auto bands = ConfigLoadTool::Deserialize<GamePlayCountDataConfig>(ReadFileBytes(CompiledTable("GamePlayCountDataConfig")));
    // An empty text means the tables are playable; otherwise it says what is wrong.
    EXPECT_EQ(PlayableTables::Problem(levels, bands), "");
}

TEST(PlayableTables, TablesThatCannotDealABlockInSomeGameAreRefused) {
    // One existing id is enough for a band: "2:9" passes although there is no row 9, while "7:8"
    // names only missing rows. Level rows are stricter: row 2 with weight 0 is refused even though
    // the band "1:2" could still use row 1.
    const struct {
        const char* name;
        std::function<void(Tables&)> build;
        const char* problem;
    } cases[] = {
        {"whole", [](Tables& t) { AddLevelRow(t, 1, 5); AddLevelRow(t, 2, 1); AddBand(t, 1, "1"); AddBand(t, 2, "2:9"); }, ""},
        {"no level rows", [](Tables& t) { AddBand(t, 1, "1"); }, "NumberLevelDataConfig has no rows"},
        {"a level row of no weight", [](Tables& t) { AddLevelRow(t, 1, 5); AddLevelRow(t, 2, 0); AddBand(t, 1, "1:2"); },
         "NumberLevelDataConfig row 2 gives every level the weight 0"},
        {"no play-count rows", [](Tables& t) { AddLevelRow(t, 1, 5); }, "GamePlayCountDataConfig has no rows"},
        {"a band naming lost rows", [](Tables& t) { AddLevelRow(t, 1, 5); AddBand(t, 1, "1"); AddBand(t, 2, "7:8"); },
         "GamePlayCountDataConfig row 2 names no row of NumberLevelDataConfig (\"7:8\")"},
        {"a band naming none", [](Tables& t) { AddLevelRow(t, 1, 5); AddBand(t, 1, ""); },
         "GamePlayCountDataConfig row 1 names no row of NumberLevelDataConfig (\"\")"},
    };
    for (const auto& c : cases) {
        // Adds the case name to a failure, as all cases share the one check below.
        SCOPED_TRACE(c.name);
        Tables tables;
        c.build(tables);
        EXPECT_EQ(PlayableTables::Problem(tables.levels, tables.bands), c.problem);
    }
}

}  // namespace
