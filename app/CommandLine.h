#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/BotSearch.h"
#include "core/EAppLanguage.h"

class OptionReader;

// What the command line asks of a run of the game.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool headless = false;
    // Frames to run before quitting; 0 runs until the game is closed.
    std::uint64_t frames = 0;
    std::optional<std::uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::filesystem::path> resources;
    int windowWidth = 540;
    int windowHeight = 960;
    bool logFile = false;
    bool debugOverlay = false;
    // Games for the bot to play (headless); 0 = no bot.
    int autoplay = 0;
    // Random events for the monkey to send (headless); 0 = no monkey.
    std::uint64_t monkey = 0;
    // Prints each of the monkey's events.
    bool monkeyTrace = false;
    // How well the bot plays (expert when not given), and the JSON-lines file it reports each game to.
    std::optional<BotStrength> bot;
    std::optional<std::filesystem::path> report;
    // With autoplay: the games on the rules alone, without the screens or the store.
    bool sim = false;
    // With autoplay: seconds each rewarded video runs (the bot's own data folder plays them at once).
    std::optional<double> videoSeconds;
    // With autoplay: the games in a window, at a pace a person can follow.
    bool watch = false;
    // Seconds the watched bot waits before each action.
    double pace = 0.8;
    std::optional<std::filesystem::path> screenshot;
    // The text language to choose (and keep) for this profile.
    std::optional<EAppLanguage> language;

    // One flag: how it is written, what it does, and how it reads itself into a CommandLine. The one
    // table of these makes the parser, the --help text and the manual page.
    struct Option {
        std::string_view name;
        // What follows the flag ("N", "DIR"); empty for a switch.
        std::string_view value;
        // One sentence, without the closing full stop; the printers wrap it.
        std::string_view help;
        bool (*read)(OptionReader& reader, CommandLine& line);
        // Another spelling of the same flag, or empty.
        std::string_view alias = {};
    };
    static std::span<const Option> Options();

    // Reads the arguments; on a bad one, nothing, and error says why.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& args, std::string& error);
    // The --help text.
    static std::string Usage();
};
