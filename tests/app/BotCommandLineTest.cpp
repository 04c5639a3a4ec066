/*
 * Feeds argument lists to the command-line parser and checks the two things it gives back: a set
 * of options, or an empty result with an error text. Both tests first try combinations that must
 * be accepted, then walk a table of rejected ones. Error texts are compared whole, so rewording
 * one in the parser means changing its rows here too.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace {

std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error) { return CommandLine::Parse(args, error); }

TEST(BotCommandLineTest, StrengthAndReportGoWithAutoplay) {
    std::string error;
    const auto line = Parse({"--autoplay", "3", "--bot", "casual", "--report", "games.jsonl"}, error);
    // ASSERT, not EXPECT: the lines below look inside the result, which is undefined when the
    // parser returned nothing.
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->bot, BotStrength::Casual);
    EXPECT_EQ(line->report, std::filesystem::path("games.jsonl"));
    // The arguments do not mention --headless: --autoplay switches it on by itself.
    EXPECT_TRUE(line->headless);
    const auto plain = Parse({"--autoplay", "3"}, error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->bot) << "the expert plays when no strength is given";

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // The second row ends right after --bot, so the parser has to notice a value missing at the
    // end of the list.
    for (const Bad& bad : {Bad{{"--autoplay", "3", "--bot", "wizard"}, "--bot wants novice, casual or expert, not 'wizard'"},
                           Bad{{"--autoplay", "3", "--bot"}, "option --bot needs a value"},
                           Bad{{"--bot", "novice"}, "--bot and --report go with --autoplay"},
                           Bad{{"--report", "x.jsonl", "--headless"}, "--bot and --report go with --autoplay"}}) {
        // The string is shared by the rows, and the last two expect the same text: left uncleared,
        // the third row's message could let the fourth pass though the parser wrote nothing.
        error.clear();
        EXPECT_FALSE(Parse(bad.args, error)) << bad.args.back();
        EXPECT_EQ(error, bad.says);
    }
}

TEST(BotCommandLineTest, SimAndWatchChooseHowTheBotPlays) {
    std::string error;
    const auto sim = Parse({"--autoplay", "5", "--sim", "--bot", "novice"}, error);
    ASSERT_TRUE(sim) << error;
    EXPECT_TRUE(sim->sim);
    const auto watched = Parse({"--autoplay", "2", "--watch", "--pace", "1.5"}, error);
    ASSERT_TRUE(watched) << error;
    EXPECT_TRUE(watched->watch);
    EXPECT_FALSE(watched->headless) << "a watched bot plays in the window";
    EXPECT_DOUBLE_EQ(watched->pace, 1.5);
    const auto videos = Parse({"--autoplay", "2", "--sim", "--video-seconds", "4.5"}, error);
    ASSERT_TRUE(videos) << error;
    EXPECT_EQ(videos->videoSeconds, 4.5);

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    };
    // The pace rows keep two checks apart: -1 is a number but out of range, while 1.5s, a leading
    // space and a leading plus are refused as numbers. The whole argument must be a plain number,
    // not merely start with one.
    for (const Bad& bad :
         {Bad{{"--sim"}, "--sim and --watch go with --autoplay"},
          Bad{{"--watch"}, "--sim and --watch go with --autoplay"},
          Bad{{"--autoplay", "2", "--pace", "1"}, "--pace goes with --watch"},
          Bad{{"--autoplay", "2", "--watch", "--pace", "-1"}, "--pace wants seconds from 0 to 60"},
          Bad{{"--autoplay", "2", "--watch", "--pace", "soon"}, "--pace wants a number of seconds, not 'soon'"},
          Bad{{"--autoplay", "2", "--watch", "--pace", "1.5s"}, "--pace wants a number of seconds, not '1.5s'"},
          Bad{{"--autoplay", "2", "--watch", "--pace", " 1"}, "--pace wants a number of seconds, not ' 1'"},
          Bad{{"--autoplay", "2", "--watch", "--pace", "+1"}, "--pace wants a number of seconds, not '+1'"},
          Bad{{"--autoplay", "2", "--sim", "--watch"}, "--sim plays from a new profile without screens: it takes no --watch or --data-dir"},
          Bad{{"--autoplay", "2", "--sim", "--data-dir", "d"}, "--sim plays from a new profile without screens: it takes no --watch or --data-dir"},
          Bad{{"--autoplay", "2", "--watch", "--headless"}, "--watch needs the window; it cannot be used with --headless"},
          Bad{{"--video-seconds", "5"}, "--video-seconds sets the videos of the bot's own data folder: it goes with --autoplay, without --data-dir"},
          Bad{{"--autoplay", "2", "--video-seconds", "5", "--data-dir", "d"},
              "--video-seconds sets the videos of the bot's own data folder: it goes with --autoplay, without --data-dir"},
          Bad{{"--autoplay", "2", "--video-seconds", "-1"}, "--video-seconds wants seconds from 0 to 600"}}) {
        error.clear();
        EXPECT_FALSE(Parse(bad.args, error)) << bad.args.back();
        EXPECT_EQ(error, bad.says);
    }
}

}  // namespace
