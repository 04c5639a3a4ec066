// Files written by the standard .NET binary formatter: the format itself, not our writer, is the reference.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "config/ConfigLoadTool.h"
#include "config/NumberLevelDataConfig.h"
#include "config/PropScoreDataConfig.h"
#include "tests/config/TestFiles.h"
#include "tools/tablekit/TableJson.h"
#include "tools/tablekit/TableWriter.h"

namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty stream, and json::parse throws on empty input, so a
// missing expectation fails the test instead of comparing as nothing.
json Expected(const std::string& table) {
    std::ifstream in(ReferenceFile(table + ".expected.json"));
    return json::parse(in);
}

// What a dump says of each record, in the shape of the expected files.
json RecordsOf(const json& dump) {
    // Made an array up front, so that a dump without records gives [] and not null. Just three
    // keys are copied below; anything else a record carries is left out of the comparison.
    json records = json::array();
    for (const auto& record : dump["records"])
        records.push_back({{"key", record["key"]}, {"type", record["type"]}, {"fields", record["fields"]}});
    return records;
}

// The parameter is a table name, from which both the binary file and its ".expected.json" partner
// are found.
class FormatterFile : public testing::TestWithParam<std::string> {};

// Parses with the generic reader, without a table class, so it checks the stored values before any
// loading code derives others from them.
TEST_P(FormatterFile, DumpShowsEveryStoredFieldOfEveryRecordInFileOrder) {
    const json expected = Expected(GetParam());
    // The dump goes through text and back, so both sides of the comparisons are values made by the
    // same JSON parser.
    const json dump = json::parse(TableJson::Dump(nrbf::Reader::Parse(ReadFileBytes(ReferenceFile(GetParam())))).dump());
    EXPECT_EQ(dump["root_type"], expected["root_type"]);
    EXPECT_EQ(dump["root_fields"], expected["root_fields"]);
    EXPECT_EQ(RecordsOf(dump), RecordsOf(expected));
}

// A further reference table needs its name here and both of its files in the reference folder.
INSTANTIATE_TEST_SUITE_P(Formatter, FormatterFile, testing::Values("NumberLevelDataConfig", "PropScoreDataConfig"));

// Compares rows by position, so a wrong order fails as surely as a wrong value. It returns void
// because ASSERT_EQ needs that, and a failed assertion leaves this helper, not the test that
// called it.
void ExpectNumberLevelRecords(const NumberLevelDataConfig& table, const json& expected) {
    const auto& rows = table.GetDataList();
    // Must stop here on a mismatch: the loop below uses the row index on the expected array as
    // well.
    ASSERT_EQ(rows.size(), expected["records"].size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& fields = expected["records"][i]["fields"];
        const NumberLevelData& row = *rows[i];
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(row.ID, fields["ID"].get<std::uint32_t>());
        EXPECT_EQ(row.ScoreMin, fields["ScoreMin"].get<std::int32_t>());
        EXPECT_EQ(row.ScoreMax, fields["ScoreMax"].get<std::int32_t>());
        // Levels count from 1 and slots from 0: NumLv_3 is compared with NumberLv[2], whose mLevel
        // must be 3.
        for (int level = 1; level <= 10; ++level) {
            const std::int32_t weight = fields["NumLv_" + std::to_string(level)].get<std::int32_t>();
            EXPECT_EQ(row.NumberLv[level - 1].mLevel, level);
            EXPECT_EQ(row.NumberLv[level - 1].mWeight, weight) << "derived weight of level " << level;
        }
        // Compares addresses, not contents: the lookup by key must give the very row that the list
        // holds.
        EXPECT_EQ(table.GetData(row.ID), &row);
    }
}

TEST(ReferenceTables, NumberLevelTableLoadsWithItsRecordsInFileOrderAndDerivedWeights) {
    const auto table = ConfigLoadTool::Deserialize<NumberLevelDataConfig>(ReadFileBytes(ReferenceFile("NumberLevelDataConfig")));
    ExpectNumberLevelRecords(table, Expected("NumberLevelDataConfig"));
}

TEST(ReferenceTables, PropTypeIsDerivedFromPTypeWhateverTheFileStoresForIt) {
    const auto table = ConfigLoadTool::Deserialize<PropScoreDataConfig>(ReadFileBytes(ReferenceFile("PropScoreDataConfig")));
    const json expected = Expected("PropScoreDataConfig");
    const auto& rows = table.GetDataList();
    // The count is fixed by the reference file; the loop then uses the same index for rows and
    // expected records.
    ASSERT_EQ(rows.size(), 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const json& fields = expected["records"][i]["fields"];
        EXPECT_EQ(rows[i]->ID, fields["ID"].get<std::uint32_t>());
        EXPECT_EQ(rows[i]->TreeNum, fields["TreeNum"].get<std::int32_t>());
        EXPECT_EQ(rows[i]->Num, fields["Num"].get<std::int32_t>());
        // The loaded enum is held against the stored pType, and the file's own value for PropType
        // is never consulted.
        EXPECT_EQ(static_cast<std::int32_t>(rows[i]->PropType), fields["pType"].get<std::int32_t>());
    }
}

// A round trip: load the reference, write it with our writer, load the result and hold it against
// the same expectations as the reference itself.
TEST(ReferenceTables, OurFileOfTheSameDataLoadsWithTheSameRecords) {
    const auto original = ConfigLoadTool::Deserialize<NumberLevelDataConfig>(ReadFileBytes(ReferenceFile("NumberLevelDataConfig")));
    const std::vector<std::uint8_t> ours = TableWriter::Write(original, true);
    ExpectNumberLevelRecords(ConfigLoadTool::Deserialize<NumberLevelDataConfig>(ours), Expected("NumberLevelDataConfig"));
    // Our file keeps the formatter's structure, so a generic dump of it matches the reference record by record.
    EXPECT_EQ(RecordsOf(json::parse(TableJson::Dump(nrbf::Reader::Parse(ours)).dump())), RecordsOf(Expected("NumberLevelDataConfig")));
}

TEST(ReferenceTables, OurWriterReproducesTheFormattersDictionaryBookkeeping) {
    const auto original = ConfigLoadTool::Deserialize<PropScoreDataConfig>(ReadFileBytes(ReferenceFile("PropScoreDataConfig")));
    const nrbf::Document ours = nrbf::Reader::Parse(TableWriter::Write(original, false));
    const nrbf::Document theirs = nrbf::Reader::Parse(ReadFileBytes(ReferenceFile("PropScoreDataConfig")));
    // Follows the root's m_Datas member to the record it refers to. The member is dereferenced
    // unchecked, so both documents must have it.
    auto dictionary = [](const nrbf::Document& document) {
        return document.Deref(*nrbf::Document::Member(*document.Root(), "m_Datas"));
    };
    // Each value is rendered with the document it came from, and the member's name is added to a
    // failure.
    for (const char* member : {"Version", "HashSize"})
        EXPECT_EQ(TableJson::Render(ours, *nrbf::Document::Member(*dictionary(ours), member)),
                  TableJson::Render(theirs, *nrbf::Document::Member(*dictionary(theirs), member)))
            << member;
    EXPECT_EQ(dictionary(ours)->layout->name, dictionary(theirs)->layout->name);
}

}  // namespace
