// The record kinds of the format, read from hand-made streams, and the faults the reader must refuse.
#include <gtest/gtest.h>

#include "config/ConfigLoadTool.h"
#include "config/ConstStringDataConfig.h"
#include "config/NrbfFormatError.h"
#include "config/PlanetSizeDataConfig.h"
#include "config/TreeDataConfig.h"
#include "tests/config/GraphBuilder.h"
#include "tools/tablekit/TableJson.h"

namespace {

using nrbf::PrimitiveType;
using nrbf::Writer;

// A text table of two records written with every string device of the format: a string defined inline,
// one defined once and referred to from both records (forward, before its definition), a null, a long
// text with a two-byte length prefix, a library record between values, and a member the record does not use.
std::vector<std::uint8_t> TextTableWithSharedStrings(const std::string& longText) {
    Writer out;
    graph::BeginTable(out, "ConstStringDataConfig", "ConstStringData", 2);
    // A pair gives its slot, its key and the object id of its record. Records 10 and 11 are
    // written after the table, so the reader must resolve them later.
    graph::Pair(out, 0, 12, 10, "ConstStringData");
    graph::Pair(out, 1, 13, 11, "ConstStringData");
    out.ClassWithMembersAndTypes(10, {"Assets.Config.ConstStringData", 2, {"ID", "CN", "EN", "des", "Obsolete"},
                                      {graph::Primitive(PrimitiveType::UInt32), graph::StringType(), graph::StringType(),
                                       graph::StringType(), graph::Primitive(PrimitiveType::Double)}});
    out.Primitive(PrimitiveType::UInt32, std::uint64_t{12});
    out.String(20, "已复制{0}");
    out.Reference(30);  // defined by the second record
    out.Null();
    out.Primitive(PrimitiveType::Double, 2.5);
    // Object 11 borrows the class description of object 10. Its five values follow in the same
    // order, without names or types of their own.
    out.ClassWithId(11, 10);
    out.Primitive(PrimitiveType::UInt32, std::uint64_t{13});
    // This record stands between the values for ID and CN. It must not be counted as a value, or
    // all later members would shift by one.
    out.Library(7, "Another, Version=1.0.0.0");
    out.String(31, longText);
    // The stream holds a backslash and the letter n, two characters. Deriving turns them into a
    // real line break in EN, while des keeps them as they are.
    out.String(30, "shared\\nline");
    out.Reference(30);
    out.Primitive(PrimitiveType::Double, 0.0);
    out.MessageEnd();
    return out.Bytes();
}

TEST(NrbfReader, ReadsInlineSharedForwardNullAndLongStrings) {
    const std::string longText(300, 'x');
    const auto table = ConfigLoadTool::Deserialize<ConstStringDataConfig>(TextTableWithSharedStrings(longText));
    const auto& rows = table.GetDataList();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->CN, "已复制{0}");
    EXPECT_EQ(rows[0]->EN, "shared\nline") << "a referenced string, derived like any other";
    EXPECT_EQ(rows[0]->des, "") << "null reads as empty";
    EXPECT_EQ(rows[1]->CN, longText);
    EXPECT_EQ(rows[1]->EN, "shared\nline");
    EXPECT_EQ(rows[1]->des, "shared\\nline") << "des is never derived";
}

TEST(NrbfReader, ReadsLengthPrefixesOfEveryWidth) {
    // The prefix carries seven bits of length per byte, so its width changes between 127 and 128
    // and between 16383 and 16384. 2100000 is above 2097151 and needs a fourth byte.
    for (std::size_t length : {0u, 127u, 128u, 16383u, 16384u, 2100000u}) {
        Writer out;
        out.Header(1);
        out.String(1, std::string(length, 'a'));
        out.MessageEnd();
        const nrbf::Document document = nrbf::Reader::Parse(out.Bytes());
        // Header(1) names object 1 as the root, so here the root is the string itself.
        EXPECT_EQ(document.Root()->text.size(), length);
    }
}

// A planet table whose records come in the untyped class form, with typed primitive records as values.
TEST(NrbfReader, ReadsClassesWithoutMemberTypes) {
    Writer out;
    graph::BeginTable(out, "PlanetSizeDataConfig", "PlanetSizeData", 2);
    graph::Pair(out, 0, 1, 10, "PlanetSizeData");
    graph::Pair(out, 1, 2, 11, "PlanetSizeData");
    // The empty last list means that no member types are stored. Each value below must therefore
    // state its own type, also for the second record, which reuses this description.
    out.ClassWithMembers(10, {"Assets.Config.PlanetSizeData", 2, {"ID", "Score", "AddSize"}, {}});
    out.MemberPrimitiveTyped(PrimitiveType::UInt32, std::uint64_t{1});
    out.MemberPrimitiveTyped(PrimitiveType::Int32, std::int64_t{0});
    out.MemberPrimitiveTyped(PrimitiveType::Single, 0.0f);
    out.ClassWithId(11, 10);
    out.MemberPrimitiveTyped(PrimitiveType::UInt32, std::uint64_t{2});
    out.MemberPrimitiveTyped(PrimitiveType::Int32, std::int64_t{500});
    out.MemberPrimitiveTyped(PrimitiveType::Single, 0.08f);
    out.MessageEnd();
    const auto table = ConfigLoadTool::Deserialize<PlanetSizeDataConfig>(out.Bytes());
    ASSERT_EQ(table.GetDataList().size(), 2u);
    EXPECT_EQ(table.GetDataList()[1]->Score, 500);
    // The float is stored as its four bytes and read back unchanged, so exact equality is
    // expected.
    EXPECT_EQ(table.GetDataList()[1]->AddSize, 0.08f);
}

// A tree record that also stores its derived fields: the kind as a byte enum, the index list as a
// primitive array and a List<int> with its own item array and null padding after the used items.
TEST(NrbfReader, SkipsStoredDerivedFieldsAndRecomputesThem) {
    Writer out;
    graph::BeginTable(out, "TreeDataConfig", "TreeData", 1, "m_Datas");
    graph::Pair(out, 0, 1, 10, "TreeData");
    out.ClassWithMembersAndTypes(10, {"Assets.Config.TreeData", 2, {"ID", "Type", "TreeIdx", "TileType", "AllTreeIdx", "Spare", "Names"},
                                      {graph::Primitive(PrimitiveType::UInt32), graph::Primitive(PrimitiveType::Int32),
                                       graph::StringType(), graph::Primitive(PrimitiveType::Byte),
                                       {nrbf::BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0},
                                       graph::ObjectType(), {nrbf::BinaryType::StringArray, PrimitiveType::Null, {}, 0}}});
    out.Primitive(PrimitiveType::UInt32, std::uint64_t{1});
    out.Primitive(PrimitiveType::Int32, std::int64_t{2});
    // The comma at the end must not add a third index: the list read from this text is 6 and 7.
    out.String(11, "6,7,");
    // The stored kind is 4, but the row must end up as BombCir, which follows from the Type value
    // 2 above.
    out.Primitive(PrimitiveType::Byte, std::uint64_t{4});
    out.ArraySinglePrimitive(12, 3, PrimitiveType::Int32);
    // The stale items still have to be read past to reach the next member, though none of them may
    // show up in AllTreeIdx.
    for (std::int64_t stale : {9, 9, 9}) out.Primitive(PrimitiveType::Int32, stale);
    out.ArraySingleObject(13, 600);
    out.MemberPrimitiveTyped(PrimitiveType::Int64, std::int64_t{5});
    // One value and two runs of nulls fill the 600 slots: 1 + 10 + 589. The runs fall on either
    // side of 255, the most that the format's short null record can count.
    out.NullRun(10);
    out.NullRun(589);
    out.ArraySingleString(14, 3);
    // Points back to the string already stored as TreeIdx, so the reader has to keep strings by id
    // even when their first use was as a member.
    out.Reference(11);
    out.Null();
    out.String(15, "third");
    out.MessageEnd();
    const auto table = ConfigLoadTool::Deserialize<TreeDataConfig>(out.Bytes());
    const TreeData& row = *table.GetDataList().at(0);
    EXPECT_EQ(row.TileType, BlcokType::BombCir);
    EXPECT_EQ(row.AllTreeIdx, (std::vector<std::int32_t>{6, 7}));
}

// Shapes of arrays and classes the tables do not use but a formatter may write: an untyped system class,
// a rectangular primitive array, an array with lower bounds, and a jagged array of arrays.
TEST(NrbfReader, ReadsEveryArrayShapeAndUntypedSystemClasses) {
    Writer out;
    out.Header(1);
    out.ClassWithMembersAndTypes(1, {"Root", 0, {"boxed", "grid", "offset", "jagged"},
                                     {graph::ObjectType(), graph::ObjectType(), graph::ObjectType(), graph::ObjectType()}});
    out.ClassWithMembers(2, {"System.Tuple", 0, {"Item1", "Item2"}, {}});
    out.MemberPrimitiveTyped(PrimitiveType::Boolean, true);
    out.MemberPrimitiveTyped(PrimitiveType::Char, std::string("树"));
    // The four items of the 2 by 2 grid follow row by row, and the JSON shows them as one flat
    // list.
    out.BinaryArray(3, nrbf::BinaryArrayType::Rectangular, {2, 2}, graph::Primitive(PrimitiveType::Int16));
    for (std::int64_t v : {1, -2, 3, -4}) out.Primitive(PrimitiveType::Int16, v);
    out.BinaryArray(4, nrbf::BinaryArrayType::SingleOffset, {2}, graph::StringType());
    out.String(5, "a");
    out.Reference(5);
    // The member refers to array 6, which comes after the root object is complete, as a record of
    // its own.
    out.Reference(6);
    out.BinaryArray(6, nrbf::BinaryArrayType::Jagged, {2}, {nrbf::BinaryType::PrimitiveArray, PrimitiveType::UInt64, {}, 0});
    out.ArraySinglePrimitive(7, 1, PrimitiveType::UInt64);
    // The largest unsigned 64-bit value would turn into -1 if it passed through a signed integer,
    // and would be rounded as a double.
    out.Primitive(PrimitiveType::UInt64, std::uint64_t{18446744073709551615u});
    out.Null();
    out.MessageEnd();
    const nrbf::Document document = nrbf::Reader::Parse(out.Bytes());
    const auto json = TableJson::Render(document, nrbf::ObjectRef{1});
    EXPECT_EQ(json.dump(), R"({"boxed":{"Item1":true,"Item2":"树"},"grid":[1,-2,3,-4],"offset":["a","a"],)"
                           R"("jagged":[[18446744073709551615],null]})");
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message need only be a part of the full error text.
struct BadStream {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* message;
};

std::vector<std::uint8_t> Bytes(const Writer& out) { return out.Bytes(); }

// A planet table of one record with the record's members as given.
std::vector<std::uint8_t> PlanetTable(const std::function<void(Writer&)>& record, std::uint32_t key = 1) {
    Writer out;
    graph::BeginTable(out, "PlanetSizeDataConfig", "PlanetSizeData", 1);
    graph::Pair(out, 0, key, 10, "PlanetSizeData");
    record(out);
    out.MessageEnd();
    return out.Bytes();
}

// ID and AddSize are always well formed, so a case can go wrong only through Score. A type other
// than a primitive is written as a string, and the value must then hold one, or std::get throws.
void PlanetRecord(Writer& out, nrbf::MemberType scoreType, const nrbf::Value& score) {
    out.ClassWithMembersAndTypes(10, {"Assets.Config.PlanetSizeData", 2, {"ID", "Score", "AddSize"},
                                      {graph::Primitive(PrimitiveType::UInt32), scoreType, graph::Primitive(PrimitiveType::Single)}});
    out.Primitive(PrimitiveType::UInt32, std::uint64_t{1});
    if (scoreType.binaryType == nrbf::BinaryType::Primitive)
        out.Primitive(scoreType.primitive, score);
    else
        out.String(11, std::get<std::string>(score));
    out.Primitive(PrimitiveType::Single, 0.5f);
}

// Many of these streams stop right after the fault without an end record, since the reader is
// expected to refuse them before it gets that far.
std::vector<BadStream> BadStreams() {
    std::vector<BadStream> cases;
    {
        Writer out;
        // A stream must open with a header record, whose type byte is 0.
        out.Raw({0x07, 0, 0, 0});
        cases.push_back({"NoHeader", Bytes(out), "stream header record is missing"});
    }
    {
        Writer out;
        out.Header(1);
        // Record type 9 is a reference, which has a meaning only as the value of a member or array
        // item.
        out.Reference(1);
        cases.push_back({"ValueAtTopLevel", Bytes(out), "unexpected record type 9"});
    }
    {
        Writer out;
        out.Header(1);
        out.ClassWithMembersAndTypes(1, {"Root", 0, {"a"}, {graph::ObjectType()}});
        // A reference may come before its target, so this one can be judged only when the whole
        // stream has been read. The end record is therefore needed to reach the fault.
        out.Reference(42);
        out.MessageEnd();
        cases.push_back({"DanglingReference", Bytes(out), "reference to object 42, which is never defined"});
    }
    {
        Writer out;
        out.Header(1);
        out.String(1, "a");
        out.String(1, "b");
        out.MessageEnd();
        cases.push_back({"DuplicateId", Bytes(out), "object 1 is defined twice"});
    }
    {
        Writer out;
        out.Header(1);
        // The header names object 1 as the root, but the only object defined is 2.
        out.String(2, "a");
        out.MessageEnd();
        cases.push_back({"MissingRoot", Bytes(out), "root object 1 is never defined"});
    }
    {
        Writer out;
        out.Header(1);
        // Each object is the single member of the one before it, which gives 100 levels against a
        // limit of 64.
        for (int depth = 0; depth < 100; ++depth) out.ClassWithMembersAndTypes(depth + 1, {"Nest", 0, {"inner"}, {graph::ObjectType()}});
        out.Null();
        cases.push_back({"DeepNesting", Bytes(out), "nested deeper than 64"});
    }
    {
        Writer out;
        out.Header(1);
        out.ArraySingleObject(1, 4);
        out.NullRun(5);
        cases.push_back({"NullRunOverrun", Bytes(out), "overruns its array"});
    }
    {
        Writer out;
        out.Header(1);
        // A run of nulls takes a few bytes whatever its count, so the size of the file puts no
        // bound on this array. A separate limit has to refuse it before memory is set aside.
        out.ArraySingleObject(1, 0x7fffffff);
        out.NullRun(0x7fffffff);
        cases.push_back({"HugeNullArray", Bytes(out), "larger than a table file holds"});
    }
    {
        Writer out;
        out.Header(1);
        // A million Int64 items need 8000000 bytes, and none follow, so the length can be refused
        // before any item is read.
        out.ArraySinglePrimitive(1, 1000000, PrimitiveType::Int64);
        cases.push_back({"PrimitiveArrayLongerThanFile", Bytes(out), "longer than the file"});
    }
    {
        Writer out;
        out.Header(1);
        // 65536 times 65536 is 2 to the power 32, which becomes 0 in 32 bits. The product must be
        // checked without wrapping, or the array would pass as empty.
        out.BinaryArray(1, nrbf::BinaryArrayType::Rectangular, {65536, 65536}, graph::ObjectType());
        cases.push_back({"RankProductOverflow", Bytes(out), "an array of more than"});
    }
    {
        Writer out;
        out.Header(1);
        // Written by hand: a class record with object id 1, the one-letter name C, and a
        // little-endian member count of 0x7fffffff, which is the 2147483647 of the message.
        out.Raw({0x04, 1, 0, 0, 0, 1, 'C', 0xff, 0xff, 0xff, 0x7f});
        cases.push_back({"MemberCountBeyondFile", Bytes(out), "member count 2147483647 is more than"});
    }
    {
        Writer out;
        out.Header(1);
        // Four bytes of seven set bits and a last byte of 0x0f give 4294967295, more than a signed
        // 32-bit length can hold.
        out.Raw({0x06, 1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff, 0x0f});
        cases.push_back({"LengthPrefixOutOfRange", Bytes(out), "length prefix of a string is out of range"});
    }
    {
        Writer out;
        out.Header(1);
        // 0xc3 opens a two-byte character and needs a second byte from 0x80 to 0xbf, which 0x28 is
        // not.
        out.Raw({0x06, 1, 0, 0, 0, 2, 0xc3, 0x28});
        cases.push_back({"InvalidUtf8", Bytes(out), "not valid UTF-8"});
    }
    {
        Writer out;
        out.Header(1);
        // Unlike an object reference, a class description cannot come later: without it the reader
        // does not know how many values follow or what they are.
        out.ClassWithId(1, 99);
        cases.push_back({"UnknownMetadata", Bytes(out), "class metadata 99 is not defined"});
    }
    {
        Writer out;
        graph::BeginTable(out, "PropScoreDataConfig", "PlanetSizeData", 0);
        out.MessageEnd();
        cases.push_back({"WrongRootClass", Bytes(out), "not the table class PlanetSizeDataConfig"});
    }
    cases.push_back({"WrongRecordClass", PlanetTable([](Writer& out) {
                         // The class has no members at all, yet the message expected is about its
                         // name, so the name is checked before the fields.
                         out.ClassWithMembersAndTypes(10, {"Assets.Config.TreeData", 2, {}, {}});
                     }),
                     "is a Assets.Config.TreeData, not a PlanetSizeData"});
    cases.push_back({"MissingField", PlanetTable([](Writer& out) {
                         out.ClassWithMembersAndTypes(10, {"Assets.Config.PlanetSizeData", 2, {"ID"}, {graph::Primitive(PrimitiveType::UInt32)}});
                         out.Primitive(PrimitiveType::UInt32, std::uint64_t{1});
                     }),
                     "has no member Score"});
    cases.push_back({"FieldOfAnotherType", PlanetTable([](Writer& out) { PlanetRecord(out, graph::StringType(), std::string("500")); }),
                     "field Score of Assets.Config.PlanetSizeData should be Int32 but holds a string"});
    cases.push_back({"FieldOutOfRange", PlanetTable([](Writer& out) {
                         // The value is 1099511627776, far above the Int32 range. It must be
                         // refused and not cut down to its low 32 bits, which are all zero.
                         PlanetRecord(out, graph::Primitive(PrimitiveType::Int64), std::int64_t{1} << 40);
                     }),
                     "should be Int32 but holds an integer"});
    {
        Writer out;
        graph::BeginTable(out, "PlanetSizeDataConfig", "PlanetSizeData", 2);
        graph::Pair(out, 0, 1, 10, "PlanetSizeData");
        // Both pairs have key 1 and share record 10, so the repeated key is the only fault in an
        // otherwise complete table.
        graph::Pair(out, 1, 1, 10, "PlanetSizeData");
        PlanetRecord(out, graph::Primitive(PrimitiveType::Int32), std::int64_t{0});
        out.MessageEnd();
        cases.push_back({"DuplicateKey", Bytes(out), "key 1 appears twice in m_Datas"});
    }
    return cases;
}

class BadStreamTest : public testing::TestWithParam<BadStream> {};

TEST_P(BadStreamTest, IsRefusedWithAClearMessageAndAnOffsetInsideTheFile) {
    const BadStream& bad = GetParam();
    try {
        ConfigLoadTool::Deserialize<PlanetSizeDataConfig>(bad.bytes);
        FAIL() << "accepted";
    } catch (const nrbf::FormatError& error) {
        // Only FormatError is caught, so any other exception type fails the test.
        EXPECT_NE(std::string(error.what()).find(bad.message), std::string::npos) << error.what();
        // The offset may equal the size, which is where the reader stands when the data runs out.
        EXPECT_LE(error.Offset(), bad.bytes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BadStreamTest, testing::ValuesIn(BadStreams()),
                         [](const testing::TestParamInfo<BadStream>& info) { return info.param.name; });

}  // namespace
