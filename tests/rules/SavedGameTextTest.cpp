// The text form of the pending-check list, and the saved game read back with impossible values.
#include <gtest/gtest.h>

#include "rules/GameLogic.h"
#include "tests/config/LogCapture.h"

namespace {

TEST(PendingCheckText, RoundTrip) {
    const std::vector<std::vector<int>> lists = {{5, 10}, {5}, {}, {12, 7, 7}, {0, 24}};
    const std::vector<std::string> texts = {"5:10:", "5:", "", "12:7:7:", "0:24:"};
    for (std::size_t i = 0; i < lists.size(); ++i) {
        EXPECT_EQ(GameLogic::GetStrByList(lists[i]), texts[i]);
        EXPECT_EQ(GameLogic::GetWaitForCheckByStr(texts[i]), lists[i]) << texts[i];
    }
}

TEST(PendingCheckText, MalformedPiecesAreSkippedAndLogged) {
    LogCapture log;
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"5:10", {5, 10}},            // no final colon
        {"::5::", {5}},               // empty pieces
        {"3:x:4:", {3, 4}},           // a word
        {"7a:8:", {8}},               // trailing garbage
        {" 9:", {9}},                 // blanks around a number, as a decimal parse allows
        {" 7 :\t8\t:", {7, 8}},
        {"+5:", {5}},                 // a plus sign
        {"+-3:", {}},                 // one sign at most
        {"++3:", {}},
        {"+:", {}},                   // a sign alone
        {"- 4:", {}},                 // a blank between sign and digits
        {"   :", {}},                 // blanks alone are no number
        {"99999999999:2:", {2}},      // out of the int range
        {"-3:30:", {-3, 30}},         // integers, cells or not: the caller judges
    };
    for (const auto& [text, list] : cases) EXPECT_EQ(GameLogic::GetWaitForCheckByStr(text), list) << text;
    EXPECT_EQ(log.errors.size(), 8u) << "one line per malformed piece";
}

}  // namespace
