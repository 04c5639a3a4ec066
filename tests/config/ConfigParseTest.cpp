// The string operations records derive their fields with, and the range search of the range tables.
#include <gtest/gtest.h>

#include "config/ConfigParse.h"
#include "core/CommonFunction.h"
#include "tests/config/LogCapture.h"

namespace {

// In the source "\\n" is a backslash and an n, two characters, as "/n" is; each pair becomes one
// real line feed.
TEST(ConfigParse, ReplaceNewLineSymbolTurnsBothSpellingsIntoLineFeeds) {
    EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("a\\nb/nc"), "a\nb\nc");
    EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("\\n\\n"), "\n\n");
    EXPECT_EQ(ConfigParse::ReplaceNewLineSymbol("no break"), "no break");
}

// "0" counts as null by its text and not its value, so "00" does not. Quotes go only when the text
// opens with one, and a lone quote gives an empty text.
TEST(ConfigParse, StringIsNullAndDelQuotationMarks) {
    EXPECT_TRUE(ConfigParse::StringIsNull(""));
    EXPECT_TRUE(ConfigParse::StringIsNull("0"));
    EXPECT_FALSE(ConfigParse::StringIsNull("00"));
    EXPECT_EQ(ConfigParse::DelQuotationMarks("\"quoted\""), "quoted");
    EXPECT_EQ(ConfigParse::DelQuotationMarks("plain\""), "plain\"");
    EXPECT_EQ(ConfigParse::DelQuotationMarks("\""), "");
}

TEST(ConfigParse, ListsTolerateOneTrailingSeparatorAndSkipEmptyPieces) {
    EXPECT_EQ(ConfigParse::ToIntList("3,5,", ','), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(ConfigParse::ToIntList("3,,-5", ','), (std::vector<std::int32_t>{3, -5}));
    for (const char* empty : {"0", ""}) EXPECT_TRUE(ConfigParse::ToIntList(empty, ',').empty()) << empty;
    EXPECT_EQ(ConfigParse::ToUintList("4294967295:7", ':'), (std::vector<std::uint32_t>{4294967295u, 7}));
    // Only one trailing separator is dropped, so the second leaves an empty piece, which a text
    // list keeps and a number list skips. For "0" a text list has no value at all, where a number
    // list is empty.
    EXPECT_EQ(ConfigParse::ToStringList("a,b,,", ','), (std::vector<std::string>{"a", "b", ""}));
    EXPECT_FALSE(ConfigParse::ToStringList("0", ',').has_value());
}

TEST(ConfigParse, AListPieceThatIsNoNumberFailsTheLoad) {
    EXPECT_THROW(ConfigParse::ToIntList("1,x,3", ','), ConfigParseError);
    // One above the largest signed 32-bit value: a number that does not fit fails like a text that
    // is none.
    EXPECT_THROW(ConfigParse::ToIntList("2147483648", ','), ConfigParseError);
    EXPECT_THROW(ConfigParse::ToUintList("-1", ':'), ConfigParseError);
}

TEST(GetListByStr, SkipsAndLogsEachPieceThatIsNoNumber) {
    LogCapture log;
    EXPECT_EQ(CommonFunction::GetListByStr("1:2:3"), (std::vector<std::uint32_t>{1, 2, 3}));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(CommonFunction::GetListByStr("1::3"), (std::vector<std::uint32_t>{1, 3}));
    // The line quotes the whole input and not the failed piece.
    EXPECT_EQ(log.errors, (std::vector<std::string>{"GetListByStr ==err value =1::3"}));
    log.errors.clear();
    // A trailing separator is not forgiven here: "x" and the empty piece after the last colon each
    // cost a line.
    EXPECT_EQ(CommonFunction::GetListByStr("x:4:"), (std::vector<std::uint32_t>{4}));
    EXPECT_EQ(log.errors.size(), 2u) << "one line per failed piece";
    EXPECT_FALSE(CommonFunction::GetListByStr("").has_value());
}

TEST(BinarySearch, MapsAValueToTheRowWhoseRangeHoldsIt) {
    // Rows lie flat as pairs of first and last value, so positions 2 and 3 both belong to row 1
    // and half the position is the row.
    const std::vector<std::uint32_t> regions{0, 99, 100, 199, 300, 399};
    struct Case {
        std::uint32_t value;
        int row;
    };
    for (const Case& c : {Case{0, 0}, Case{50, 0}, Case{99, 0}, Case{100, 1}, Case{150, 1}, Case{199, 1},
                          Case{250, 1} /* a gap selects the lower row */, Case{399, 2}, Case{400, -1}}) {
        const int position = CommonFunction::BinarySearch(regions, c.value);
        // The sign is tested before halving because -1 / 2 is 0 in C++, which would turn a miss
        // into row 0.
        EXPECT_EQ(position < 0 ? -1 : position / 2, c.row) << c.value;
    }
    EXPECT_EQ(CommonFunction::BinarySearch(std::vector<std::uint32_t>{10, 20}, 5), -1) << "below every boundary";
}

TEST(BinarySearch, AnEmptyListIsLoggedAndGivesMinusOne) {
    LogCapture log;
    EXPECT_EQ(CommonFunction::BinarySearch(std::vector<std::uint32_t>{}, 5), -1);
    EXPECT_EQ(log.errors, (std::vector<std::string>{"binarySearch arr.Count == 0 "}));
}

TEST(BinarySearch, SearchesOnlyWithinTheGivenPositions) {
    const std::vector<std::uint32_t> regions{0, 99, 100, 199, 300, 399};
    // Positions 2 to 5 hold 100 to 399, and 150 falls after the 100 at position 2. The result
    // counts from the start of the whole list, not from the first position searched.
    EXPECT_EQ(CommonFunction::BinarySearch(regions, 2, 5, 150), 2);
}

}  // namespace
