/*
 * Turns the words of the command line into a CommandLine, and prints the help from the same table
 * that drives the parsing. Parse cuts each word into a flag and an optional inline value, finds
 * its row in kOptions and calls the row's read function, which takes its value through an
 * OptionReader. Once every word is read, Combine refuses flags that do not fit together and fills
 * in what others imply. A failure travels up as false, with its reason in the one error string
 * they share, and Parse then drops the half-filled line.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <set>
#include <sstream>

#include "ui/GameLanguage.h"

// Reads the value of the flag at hand, in the arguments or after its '=', and says what is wrong with it.
class OptionReader {
public:
    // Both at and error refer to the caller's variables: at is Parse's own loop index, which Text
    // moves on. The reader must not outlive them.
    OptionReader(const std::vector<std::string>& args, std::size_t& at, std::string name,
                 std::optional<std::string> inlineValue, std::string& error)
        : mArgs(args), mAt(at), mName(std::move(name)), mInline(std::move(inlineValue)), mError(error) {}

    const std::string& name() const { return mName; }

    // Returns false every time, so a read function can end with "return Fail(...)" or "condition
    // || r.Fail(...)".
    bool Fail(std::string message) {
        mError = std::move(message);
        return false;
    }

    // Even an empty inline value is refused: "--sim=" fails like "--sim=1".
    bool Flag(bool& out) {
        if (mInline) return Fail("option " + mName + " takes no value");
        out = true;
        return true;
    }

    bool Text(std::string& out) {
        if (mInline) {
            out = *mInline;
            return true;
        }
        // The next word is taken as it stands, dashes or not, so "--pace -1" gets as far as the
        // range check instead of failing as an unknown option.
        if (mAt + 1 >= mArgs.size()) return Fail("option " + mName + " needs a value");
        // Moves Parse's index onto the value, so the loop's own step passes it: with "--frames 10
        // --sim", at goes from 0 to 1 and the loop goes on at 2.
        out = mArgs[++mAt];
        return true;
    }

    // The argument what completes the message, as in "--frames wants a whole number, not 'ten'". A
    // double picks the plain ParseNumber overload, other types the template. When Text fails, its
    // own message is kept.
    template <typename T>
    bool Number(T& out, const char* what) {
        std::string text;
        if (!Text(text)) return false;
        if (ParseNumber(text, out)) return true;
        return Fail(mName + " wants " + what + ", not '" + text + "'");
    }

    bool Path(std::optional<std::filesystem::path>& out) {
        std::string text;
        if (!Text(text)) return false;
        // Only an inline "--report=" or an empty quoted word gets here; it is answered like a
        // missing value.
        if (text.empty()) return Fail("option " + mName + " needs a value");
        out = text;
        return true;
    }

    template <typename T>
    static bool ParseNumber(const std::string& text, T& out) {
        const char* end = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(text.data(), end, out);
        // The whole text has to be used up, so "12x" fails, as does a number too large for T. For
        // an unsigned T a minus sign fails too.
        return ec == std::errc() && ptr == end && !text.empty();
    }
    // Real numbers in the classic locale through a stream: not every standard library has floating-point
    // from_chars. The same texts as from_chars: no sign but a minus, no blanks.
    static bool ParseNumber(const std::string& text, double& out) {
        // The stream would skip leading blanks and accept a plus, so the first character is
        // checked beforehand. The cast is needed because isdigit is undefined for negative char
        // values.
        if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.'))
            return false;
        std::istringstream in(text);
        in.imbue(std::locale::classic());
        // Anything left after the number fails it: "0.8s" reads 0.8 and then finds the s.
        return (in >> out) && in.peek() == std::char_traits<char>::eof();
    }

private:
    const std::vector<std::string>& mArgs;
    std::size_t& mAt;
    std::string mName;
    std::optional<std::string> mInline;
    std::string& mError;
};

namespace {

// Splits at the first 'x': "540x960" gives 540 and 960, while "540x960x2" fails because "960x2" is
// not a whole number. The sizes are written before the range is checked, so on false they may hold
// refused values.
bool ParseWindow(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return OptionReader::ParseNumber(text.substr(0, x), width) && OptionReader::ParseNumber(text.substr(x + 1), height) &&
           width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

using Option = CommandLine::Option;

// The rows appear in the help in this order. The lambdas must capture nothing, since read is a
// plain function pointer. A flag given twice is read twice, and the later value replaces the
// earlier.
const Option kOptions[] = {
    {"--help", "", "show this text and exit", [](OptionReader& r, CommandLine& l) { return r.Flag(l.help); }, "-h"},
    {"--version", "", "show the version and exit", [](OptionReader& r, CommandLine& l) { return r.Flag(l.version); }},
    {"--headless", "", "run without a window (fixed 60 Hz clock, no sound)",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.headless); }},
    {"--frames", "N", "quit after N frames (0 = run until closed)",
     [](OptionReader& r, CommandLine& l) { return r.Number(l.frames, "a whole number"); }},
    {"--seed", "N", "seed of the game's random source (default: from the clock); the same seed replays the same game",
     [](OptionReader& r, CommandLine& l) { return r.Number(l.seed.emplace(), "a whole number"); }},
    {"--data-dir", "DIR",
     "folder for the saved game, logs and settings (default: $XDG_DATA_HOME/orvane-match or "
     "~/.local/share/orvane-match)",
     [](OptionReader& r, CommandLine& l) { return r.Path(l.dataDir); }},
    {"--window", "WxH", "initial window size in pixels (default 540x960)",
     [](OptionReader& r, CommandLine& l) {
         std::string text;
         if (!r.Text(text)) return false;
         if (ParseWindow(text, l.windowWidth, l.windowHeight)) return true;
         return r.Fail("--window wants WIDTHxHEIGHT such as 540x960, not '" + text + "'");
     }},
    {"--log-file", "", "write error lines to <data>/log/log_yyyyMMdd.txt",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.logFile); }},
    {"--debug-overlay", "", "show the frame rate and memory panels",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.debugOverlay); }},
    {"--resources", "DIR", "folder of the game's resources (default: the installed ones, else the build's)",
     [](OptionReader& r, CommandLine& l) { return r.Path(l.resources); }},
    {"--autoplay", "N",
     "play N whole games with the bot, headless (or in a window with --watch), and print a line per game (in a "
     "temporary data folder unless --data-dir is given)",
     [](OptionReader& r, CommandLine& l) {
         // Returns at once so that Number's message is not replaced by the one below. Zero is
         // refused because in CommandLine it stands for no bot.
         if (!r.Number(l.autoplay, "a number of games")) return false;
         return l.autoplay > 0 || r.Fail("--autoplay wants a number of games above 0");
     }},
    {"--monkey", "N",
     "send N random events to the game, headless, checking it after each, and print a line per violation and a "
     "summary (same folder rule as --autoplay)",
     [](OptionReader& r, CommandLine& l) {
         if (!r.Number(l.monkey, "a number of events")) return false;
         return l.monkey > 0 || r.Fail("--monkey wants a number of events above 0");
     }},
    {"--monkey-trace", "", "with --monkey, print every event as it is sent",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.monkeyTrace); }},
    {"--bot", "novice|casual|expert", "how well the bot plays (default expert)",
     [](OptionReader& r, CommandLine& l) {
         std::string text;
         if (!r.Text(text)) return false;
         // The assignment stores the result and bool() tests it: an unknown name leaves none and
         // goes on to Fail.
         return bool(l.bot = BotSearch::StrengthFromName(text)) ||
                r.Fail("--bot wants novice, casual or expert, not '" + text + "'");
     }},
    {"--report", "FILE", "append a JSON line per bot game to FILE",
     [](OptionReader& r, CommandLine& l) { return r.Path(l.report); }},
    {"--sim", "",
     "with --autoplay, play on the rules alone (no screens, no store) from a new profile: the same games, their "
     "play time added up from the sequences' durations",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.sim); }},
    {"--video-seconds", "SECONDS",
     "with --autoplay, how long each rewarded video runs (default 0), in the bot's own data folder or on the rules "
     "alone; the play time counts the prop videos",
     [](OptionReader& r, CommandLine& l) {
         if (!r.Number(l.videoSeconds.emplace(), "a number of seconds")) return false;
         return (*l.videoSeconds >= 0 && *l.videoSeconds <= 600) || r.Fail("--video-seconds wants seconds from 0 to 600");
     }},
    {"--watch", "", "with --autoplay, play in a window at a pace a person can follow",
     [](OptionReader& r, CommandLine& l) { return r.Flag(l.watch); }},
    {"--pace", "SECONDS", "with --watch, the wait before each of the bot's actions (default 0.8)",
     [](OptionReader& r, CommandLine& l) {
         if (!r.Number(l.pace, "a number of seconds")) return false;
         return (l.pace >= 0 && l.pace <= 60) || r.Fail("--pace wants seconds from 0 to 60");
     }},
    {"--screenshot", "FILE", "after --frames N (default 30), write the window as a PNG and quit",
     [](OptionReader& r, CommandLine& l) { return r.Path(l.screenshot); }},
    {"--lang", "zh|en", "show the texts in Chinese or English (kept for later runs)",
     [](OptionReader& r, CommandLine& l) {
         std::string text;
         if (!r.Text(text)) return false;
         return bool(l.language = GameLanguage::FromName(text)) ||
                r.Fail("--lang wants zh or en, not '" + text + "'");
     }},
};

const Option* Find(const std::string& name) {
    for (const Option& option : kOptions)
        if (name == option.name || (!option.alias.empty() && name == option.alias)) return &option;
    return nullptr;
}

// The flags that only make sense together, and what some of them imply; given holds the flags written.
bool Combine(CommandLine& line, const std::set<std::string_view>& given, std::string& error) {
    // The checks run in order and the first that fails gives the message; later ones rely on
    // earlier ones, so --sim or --watch is known to have --autoplay from its own check on.
    if (line.autoplay > 0 && line.monkey > 0) {
        error = "--autoplay and --monkey cannot run together";
        return false;
    }
    if (line.monkeyTrace && line.monkey == 0) {
        error = "--monkey-trace needs --monkey N";
        return false;
    }
    if ((line.bot || line.report) && line.autoplay == 0) {
        error = "--bot and --report go with --autoplay";
        return false;
    }
    if ((line.sim || line.watch) && line.autoplay == 0) {
        error = "--sim and --watch go with --autoplay";
        return false;
    }
    if (line.videoSeconds && (line.autoplay == 0 || line.dataDir)) {
        error = "--video-seconds sets the videos of the bot's own data folder: it goes with --autoplay, without --data-dir";
        return false;
    }
    // The pace has a default, so its value cannot tell whether the flag was written; only given
    // can.
    if (given.count("--pace") && !line.watch) {
        error = "--pace goes with --watch";
        return false;
    }
    if (line.sim && (line.watch || line.dataDir)) {
        error = "--sim plays from a new profile without screens: it takes no --watch or --data-dir";
        return false;
    }
    if (line.watch && line.headless) {
        error = "--watch needs the window; it cannot be used with --headless";
        return false;
    }
    // Has to come before the screenshot check, which must see the implied headless too:
    // --screenshot with "--autoplay 3" is refused, but passes when --watch is added.
    if ((line.autoplay > 0 && !line.watch) || line.monkey > 0) line.headless = true;
    if (line.screenshot && line.headless) {
        error = "--screenshot needs the window; it cannot be used with --headless, --autoplay or --monkey";
        return false;
    }
    // Zero frames would mean running until closed, so a screenshot run gets an end of its own,
    // even if "--frames 0" was written.
    if (line.screenshot && line.frames == 0) line.frames = 30;
    return true;
}

// Words of text laid out from column `indent` up to `width`, the first line starting at `column`.
std::string Wrapped(std::string_view text, std::size_t column, std::size_t indent, std::size_t width) {
    std::string out;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        // A column past the indent means the line already holds a word, and the 1 is the space
        // before the next. With width 100 and column 95, a word of 4 still fits and one of 5
        // wraps. A word longer than a whole line is put on a line of its own, not split.
        if (column > indent && column + 1 + word.size() > width) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
        } else if (column > indent) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        // The last word needs its own case: npos + 1 wraps round to 0, and the loop would start on
        // the same text again without end.
        text = space == std::string_view::npos ? std::string_view() : text.substr(space + 1);
    }
    return out;
}

}  // namespace

std::span<const CommandLine::Option> CommandLine::Options() { return kOptions; }

std::string CommandLine::Usage() {
    constexpr std::size_t kColumn = 22;
    constexpr std::size_t kWidth = 100;
    std::string text =
        "Usage: orvane-match [options]\n"
        "\n"
        "Orvane Match, a merge puzzle on a 5 x 5 board.\n"
        "\n"
        "Options:\n";
    for (const Option& option : kOptions) {
        std::string head = "  ";
        head += option.name;
        if (!option.value.empty()) head.append(" ").append(option.value);
        // Pads to the help column: "  --frames N" is 12 characters and gets 10 spaces. "
        // --video-seconds SECONDS" is 25, already past column 22, and gets the minimum of 2.
        head.append(head.size() + 2 <= kColumn ? kColumn - head.size() : 2, ' ');
        text += head + Wrapped(option.help, kColumn, kColumn, kWidth) + '\n';
    }
    return text;
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    std::set<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only words starting with two dashes are split, and at the first '=', so "--report=a=b"
        // has the value "a=b" while "-h=1" stays whole and is unknown.
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const Option* option = Find(name);
        if (!option) {
            error = "unknown option '" + args[i] + "'";
            return std::nullopt;
        }
        OptionReader reader(args, i, name, inlineValue, error);
        if (!option->read(reader, line)) return std::nullopt;
        // Stores the table's spelling, so "-h" counts as "--help". The set holds views, and the
        // table's text outlives them, whereas the local name ends with this turn of the loop.
        given.insert(option->name);
    }
    // Waits until all words are read, so the order of the flags does not matter to these rules.
    if (!Combine(line, given, error)) return std::nullopt;
    return line;
}
