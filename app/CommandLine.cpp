#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <locale>
#include <sstream>

#include "ui/GameLanguage.h"

namespace {

template <typename T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Real numbers in the classic locale through a stream: not every standard library has floating-point
// from_chars. The same texts as from_chars: no sign but a minus, no blanks.
bool ParseNumber(const std::string& text, double& out) {
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' || text[0] == '.')) return false;
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    return (in >> out) && in.peek() == std::char_traits<char>::eof();
}

bool ParseWindow(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width >= 64 &&
           height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

std::string CommandLine::Usage() {
    return "Usage: orvane-match [options]\n"
           "\n"
           "Orvane Match, a merge puzzle on a 5 x 5 board.\n"
           "\n"
           "Options:\n"
           "  --help              show this text and exit\n"
           "  --version           show the version and exit\n"
           "  --headless          run without a window (fixed 60 Hz clock, no sound)\n"
           "  --frames N          quit after N frames (0 = run until closed)\n"
           "  --seed N            seed of the game's random source (default: from the clock)\n"
           "  --data-dir DIR      folder for the saved game, logs and settings\n"
           "                      (default: $XDG_DATA_HOME/orvane-match or ~/.local/share/orvane-match)\n"
           "  --window WxH        initial window size in pixels (default 540x960)\n"
           "  --log-file          write error lines to <data>/log/log_yyyyMMdd.txt\n"
           "  --debug-overlay     show the frame rate and memory panels\n"
           "  --resources DIR     folder of the game's resources\n"
           "  --autoplay N        play N whole games with the bot, headless (or in a window with --watch), and\n"
           "                      print a line per game\n"
           "                      (in a temporary data folder unless --data-dir is given)\n"
           "  --monkey N          send N random events to the game, headless, checking it after each, and\n"
           "                      print a line per violation and a summary (same folder rule as --autoplay)\n"
           "  --monkey-trace      with --monkey, print every event as it is sent\n"
           "  --bot novice|casual|expert  how well the bot plays (default expert)\n"
           "  --report FILE       append a JSON line per bot game to FILE\n"
           "  --sim               with --autoplay, play on the rules alone (no screens, no store) from a new\n"
           "                      profile: the same games, their play time added up from the sequences' durations\n"
           "  --watch             with --autoplay, play in a window at a pace a person can follow\n"
           "  --pace SECONDS      with --watch, the wait before each of the bot's actions (default 0.8)\n"
           "  --screenshot FILE   after --frames N (default 30), write the window as a PNG and quit\n"
           "  --lang zh|en        show the texts in Chinese or English (kept for later runs)\n";
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    bool paced = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto flag = [&](bool& out) {
            if (inlineValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            out = true;
            return true;
        };
        auto number = [&](auto& out, const char* what) {
            std::string text;
            if (!value(text)) return false;
            if (ParseNumber(text, out)) return true;
            error = name + " wants " + what + ", not '" + text + "'";
            return false;
        };
        auto path = [&](std::optional<std::filesystem::path>& out) {
            std::string text;
            if (!value(text)) return false;
            if (text.empty()) {
                error = "option " + name + " needs a value";
                return false;
            }
            out = text;
            return true;
        };
        bool ok = true;
        if (name == "--help" || name == "-h") ok = flag(line.help);
        else if (name == "--version") ok = flag(line.version);
        else if (name == "--headless") ok = flag(line.headless);
        else if (name == "--log-file") ok = flag(line.logFile);
        else if (name == "--debug-overlay") ok = flag(line.debugOverlay);
        else if (name == "--monkey-trace") ok = flag(line.monkeyTrace);
        else if (name == "--sim") ok = flag(line.sim);
        else if (name == "--watch") ok = flag(line.watch);
        else if (name == "--pace") {
            ok = number(line.pace, "a number of seconds");
            if (ok && !(line.pace >= 0 && line.pace <= 60)) {
                error = "--pace wants seconds from 0 to 60";
                ok = false;
            }
            paced = ok;
        }
        else if (name == "--frames") ok = number(line.frames, "a whole number");
        else if (name == "--seed") ok = number(line.seed.emplace(), "a whole number");
        else if (name == "--autoplay") {
            ok = number(line.autoplay, "a number of games");
            if (ok && line.autoplay <= 0) {
                error = "--autoplay wants a number of games above 0";
                ok = false;
            }
        } else if (name == "--monkey") {
            ok = number(line.monkey, "a number of events");
            if (ok && line.monkey == 0) {
                error = "--monkey wants a number of events above 0";
                ok = false;
            }
        } else if (name == "--window") {
            std::string text;
            ok = value(text);
            if (ok && !ParseWindow(text, line.windowWidth, line.windowHeight)) {
                error = "--window wants WIDTHxHEIGHT such as 540x960, not '" + text + "'";
                ok = false;
            }
        } else if (name == "--lang") {
            std::string text;
            ok = value(text);
            if (ok && !(line.language = GameLanguage::FromName(text))) {
                error = "--lang wants zh or en, not '" + text + "'";
                ok = false;
            }
        } else if (name == "--bot") {
            std::string text;
            ok = value(text);
            if (ok && !(line.bot = BotSearch::StrengthFromName(text))) {
                error = "--bot wants novice, casual or expert, not '" + text + "'";
                ok = false;
            }
        } else if (name == "--report") ok = path(line.report);
        else if (name == "--data-dir") ok = path(line.dataDir);
        else if (name == "--resources") ok = path(line.resources);
        else if (name == "--screenshot") ok = path(line.screenshot);
        else {
            error = "unknown option '" + args[i] + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (line.autoplay > 0 && line.monkey > 0) {
        error = "--autoplay and --monkey cannot run together";
        return std::nullopt;
    }
    if (line.monkeyTrace && line.monkey == 0) {
        error = "--monkey-trace needs --monkey N";
        return std::nullopt;
    }
    if ((line.bot || line.report) && line.autoplay == 0) {
        error = "--bot and --report go with --autoplay";
        return std::nullopt;
    }
    if ((line.sim || line.watch) && line.autoplay == 0) {
        error = "--sim and --watch go with --autoplay";
        return std::nullopt;
    }
    if (paced && !line.watch) {
        error = "--pace goes with --watch";
        return std::nullopt;
    }
    if (line.sim && (line.watch || line.dataDir)) {
        error = "--sim plays from a new profile without screens: it takes no --watch or --data-dir";
        return std::nullopt;
    }
    if (line.watch && line.headless) {
        error = "--watch needs the window; it cannot be used with --headless";
        return std::nullopt;
    }
    if ((line.autoplay > 0 && !line.watch) || line.monkey > 0) line.headless = true;
    if (line.screenshot && line.headless) {
        error = "--screenshot needs the window; it cannot be used with --headless, --autoplay or --monkey";
        return std::nullopt;
    }
    if (line.screenshot && line.frames == 0) line.frames = 30;
    return line;
}
