// The authoring path: a table source compiles into a file the game loads, and a bad source is refused at
// its file, line and column.
#include <gtest/gtest.h>

#include "config/ConfigLoadTool.h"
#include "tests/config/LogCapture.h"
#include "tools/tablekit/SourceError.h"
#include "tools/tablekit/TableCatalog.h"
#include "tools/tablekit/TableCompiler.h"

namespace {

// Turns the outcome into text: the error's message, or "accepted" when nothing was thrown, which
// then shows up in the failure output of a case that expected a refusal. Parsing and compiling
// both happen inside the try, so an error from either counts. The table name must be in the
// catalog, because the result of Find is dereferenced unchecked.
std::string Refusal(const std::string& table, const std::string& text) {
    try {
        TableCatalog::Find(table)->compile(TsvTable::Parse(text, "tables/" + table + ".tsv"));
    } catch (const SourceError& error) {
        return error.what();
    }
    return "accepted";
}

TEST(TableCompiler, CompilesTextsWithLineBreaksAndChineseIntoALoadableTable) {
    // Packs the odd cases into one source: a note line, a blank line, a row ending in \r\n, an
    // empty last cell, and a line break written both as \n and as /n. In the first of these the
    // doubled backslash puts two characters into the source, not a real line break.
    const std::string source =
        "# a note\n"
        "ID\tCN\tEN\tdes\n"
        "\n"
        "20\t还差{0}分\\n加油\t{0} to go/nkeep on\tnote\r\n"
        "21\t同一句\t同一句\t\n";
    // The compiled bytes go straight to the loader. The name "t.tsv" is a label for the source,
    // whose text is passed in directly.
    const auto bytes = TableCatalog::Find("ConstStringDataConfig")->compile(TsvTable::Parse(source, "t.tsv"));
    const auto table = ConfigLoadTool::Deserialize<ConstStringDataConfig>(bytes);
    ASSERT_EQ(table.GetDataList().size(), 2u);
    EXPECT_EQ(table.GetData(20)->CN, "还差{0}分\n加油");
    EXPECT_EQ(table.GetData(20)->EN, "{0} to go\nkeep on");
    EXPECT_EQ(table.GetData(21)->EN, "同一句") << "a repeated text is written once and referred to";
    // The empty last cell loads as an empty text and does not make the row too short.
    EXPECT_EQ(table.GetData(21)->des, "");
}

TEST(TableCompiler, ColumnsMayComeInAnyOrder) {
    // AddSize stands first in this header, so cells must be matched to fields by column name, not
    // position.
    const auto bytes = TableCatalog::Find("PlanetSizeDataConfig")->compile(TsvTable::Parse("AddSize\tID\tScore\n0.25\t1\t0\n", "t.tsv"));
    const auto table = ConfigLoadTool::Deserialize<PlanetSizeDataConfig>(bytes);
    // 0.25 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(table.GetData(1)->AddSize, 0.25f);
}

TEST(TableCompiler, RefusesABadSourceAtItsFileLineAndColumn) {
    struct Case {
        const char* table;
        const char* text;
        // A part of the expected message, not the whole of it. Most cases leave out the file name
        // and begin at the line number.
        const char* refusal;
    };
    const Case cases[] = {
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n1\t5\t0\t1\n2\tabc\t1\t1\n",
         "tables/PropScoreDataConfig.tsv:3:3: 'abc' is not a signed 32-bit integer for TreeNum"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n-1\t5\t0\t1\n", ":2:1: '-1' is not an unsigned 32-bit integer for ID"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\tExtra\n", ":1:22: no field 'Extra' in PropScoreData"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\n", ":1:1: the header lacks the column Num"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n1\t5\t0\n", ":2:5: row has 3 cells, the header names 4"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n1\t5\t0\t1\n1\t6\t0\t1\n", ":3:1: ID 1 appears twice"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n1\t5\t0\t1\n2\t3\t1\t1\n", ":3:3: tree counts must ascend"},
        {"PropScoreDataConfig", "ID\tTreeNum\tpType\tNum\n1\t5\t7\t1\n", ":2:5: not a prop (0 or 1)"},
        {"ConstStringDataConfig", "ID\tCN\tEN\tdes\n1\t\xff\tx\ty\n", ":2:3: text is not UTF-8"},
        {"PlanetSizeDataConfig", "ID\tScore\tAddSize\n1\t0\t0.5x\n", ":2:5: '0.5x' is not a decimal number for AddSize"},
        {"TreeDataConfig", "ID\tType\tTreeIdx\n1\t1\t2,x\n", ":2:1: 'x' in '2,x' is not a number"},
        {"TreeDataConfig", "ID\tType\tTreeIdx\n1\t2\t0\n", ":2:5: a kind that plants trees needs at least one index"},
        {"GamePlayCountDataConfig", "ID\tMinCount\tMaxCount\tNumberStr\tShapeStr\n1\t0\t5\t1\t1\n2\t5\t9\t2\t2\n",
         ":3:3: the range must start above the end of the previous row (5)"},
        {"GamePlayCountDataConfig", "ID\tMinCount\tMaxCount\tNumberStr\tShapeStr\n1\t0\t5\t1\t\n", ":2:9: must name at least one row"},
        {"NumberLevelDataConfig",
         "ID\tScoreMin\tScoreMax\tNumLv_1\tNumLv_2\tNumLv_3\tNumLv_4\tNumLv_5\tNumLv_6\tNumLv_7\tNumLv_8\tNumLv_9\tNumLv_10\n"
         "1\t0\t99\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n",
         ":2:8: at least one weight must be positive"},
        {"PlayerRateDataConfig", "ID\tScoreMin\tScoreMax\tPlayerRate\n1\t0\t99\t101\n", ":2:8: a percentage runs from 0 to 100"},
    };
    // Checks with EXPECT, so one wrong message does not hide the results of the later cases.
    // Source and actual message are both printed, since the cases have no names.
    for (const Case& c : cases) {
        const std::string refusal = Refusal(c.table, c.text);
        EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.text << "\n  gave: " << refusal;
    }
}

}  // namespace
