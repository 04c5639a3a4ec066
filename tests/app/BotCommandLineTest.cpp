/*
 * Checks the bot's options on the command line: strength and report are taken together with
 * autoplay, and each bad combination gives no result and an exact error text.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error) { return CommandLine::Parse(args, error); }

TEST(BotCommandLineTest, StrengthAndReportGoWithAutoplay) {
    std::string error;
    const auto line = Parse({"--autoplay", "3", "--bot", "casual", "--report", "games.jsonl"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->bot, BotStrength::Casual);
    EXPECT_EQ(line->report, std::filesystem::path("games.jsonl"));
    EXPECT_TRUE(line->headless);
    const auto plain = Parse({"--autoplay", "3"}, error);
    ASSERT_TRUE(plain);
    // The parser leaves the strength empty instead of filling in a default, so code that reads it
    // must handle the empty case.
    EXPECT_FALSE(plain->bot) << "the expert plays when no strength is given";

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    for (const Bad& bad : {Bad{{"--autoplay", "3", "--bot", "wizard"}, "--bot wants novice, casual or expert, not 'wizard'"},
                           Bad{{"--autoplay", "3", "--bot"}, "option --bot needs a value"},
                           Bad{{"--bot", "novice"}, "--bot and --report go with --autoplay"},
                           Bad{{"--report", "x.jsonl", "--headless"}, "--bot and --report go with --autoplay"}}) {
        // The last two cases expect the same text, so a message left over from one could hide that
        // the next set none.
        error.clear();
        EXPECT_FALSE(Parse(bad.args, error)) << bad.args.back();
        EXPECT_EQ(error, bad.says);
    }
}

}  // namespace
