// orvane-match: reads the command line, prepares the data folder, the store and the SDK stand-in,
// builds the scene and runs the frame loop in a window or headless.
#include <unistd.h>

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/Monkey.h"
#include "app/SavedGameResources.h"
#include "app/SimPlayer.h"
#include "app/WatchBackend.h"
#include "config/ConfigLoadTool.h"
#include "config/ConfigManager.h"
#include "config/PlayableTables.h"
#include "core/DataFolderLock.h"
#include "core/GameRandom.h"
#include "core/MDebug.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameScene.h"
#include "nlohmann/json.hpp"
#include "platform/DesktopJavaBridge.h"
#include "ui/GameLanguage.h"
#ifdef ORVANE_HAVE_SDL
#include "engine/sdl/ErrorMessageBox.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/sdl/TtfTextMeasure.h"
#endif

namespace {

constexpr int kBadUsage = 2;

std::filesystem::path ExecutableFolder() {
    std::error_code ec;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : self.parent_path();
}

std::filesystem::path ResourceFolder(const CommandLine& line) {
    if (line.resources) return *line.resources;
    std::error_code ec;
    // An installed game uses the resources installed with it.
    const std::filesystem::path installed = (ExecutableFolder() / ORVANE_INSTALLED_RESOURCES).lexically_normal();
    if (std::filesystem::is_directory(installed, ec)) return installed;
    const std::filesystem::path built = ORVANE_RESOURCES_DIR;
    if (std::filesystem::is_directory(built, ec)) return built;
    return ExecutableFolder() / "resources";
}

// What a resource folder must hold to be the game's: the scene it is built from and its tables.
std::string MissingResources(const std::filesystem::path& folder) {
    std::string missing;
    std::error_code ec;
    for (const char* part : {"Scene/Board.json", "Config/ConstStringDataConfig"})
        if (!std::filesystem::is_regular_file(folder / part, ec)) missing += (missing.empty() ? "" : ", ") + std::string(part);
    return missing;
}

// Why the game stops at start-up, on the terminal; and in a message box for a player who started it from the
// desktop, that is a run in a window that is neither scripted to end by itself (--frames, --screenshot: the
// tests') nor played by the bot (--watch).
void SayWhyItStops(const CommandLine& line, const std::string& why) {
    std::cerr << "orvane-match: " << why << '\n';
#ifdef ORVANE_HAVE_SDL
    if (!line.headless && line.frames == 0 && !line.screenshot && line.autoplay == 0)
        engine::ErrorMessageBox::Show("Orvane Match", why);
#else
    (void)line;
#endif
}

// Why the tables that deal the new blocks cannot make a playable game, or empty.
std::string UnplayableTables() {
    return PlayableTables::Problem(ConfigLoadTool::LoadConfig<NumberLevelDataConfig>(),
                                   ConfigLoadTool::LoadConfig<GamePlayCountDataConfig>());
}

// The games on the rules alone need only the resources: no data folder, no store, no SDK stand-in.
int RunSimulation(const CommandLine& line) {
    const std::filesystem::path resources = ResourceFolder(line);
    if (const std::string missing = MissingResources(resources); !missing.empty()) {
        std::cerr << "orvane-match: " << resources << " holds no game resources (missing " << missing
                  << "); use --resources DIR\n";
        return 1;
    }
    engine::ResourceFiles::SetRoot(resources);
    if (const std::string problem = UnplayableTables(); !problem.empty()) {
        engine::Debug::LogError("the tables in " + resources.string() + " cannot make a playable game: " + problem +
                                "; the game does not start");
        return 1;
    }
    const std::uint64_t seed = line.seed ? *line.seed : std::random_device{}();
    ConfigManager::Instance()->LoadConfig();
    AutoplayOptions options{line.autoplay, seed, line.bot.value_or(BotStrength::Expert), line.report};
    options.videoSeconds = line.videoSeconds.value_or(0);
    return RunSimAutoplay(SimSetup::Load(), options);
}

// What a run was set up with.
struct Run {
    std::filesystem::path data;
    std::uint64_t seed = 0;
    // A bot or monkey run without --data-dir plays in a folder of its own, removed at the end.
    bool temporaryData = false;
    // Keeps other copies of the game off the data folder while this one runs.
    std::optional<DataFolderLock> lock;
};

std::optional<std::filesystem::path> TemporaryDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "orvane-match-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return std::nullopt;
    return std::filesystem::path(pattern);
}

// Data folder, store, log switch, random seed, the SDK stand-in and the resource folder.
std::optional<Run> PrepareRun(const CommandLine& line) {
    Run run;
    std::error_code ec;
    const std::filesystem::path resources = ResourceFolder(line);
    if (!std::filesystem::is_directory(resources, ec)) {
        std::cerr << "orvane-match: no resource folder at " << resources << " (use --resources DIR)\n";
        return std::nullopt;
    }
    if (const std::string missing = MissingResources(resources); !missing.empty()) {
        std::cerr << "orvane-match: " << resources << " holds no game resources (missing " << missing
                  << "); use --resources DIR\n";
        return std::nullopt;
    }
    engine::ResourceFiles::SetRoot(resources);
    // Before the data folder is touched: a start that cannot build the saved game would save a poorer one
    // over it.
    if (const std::string fault = savedgameresources::FirstFault(); !fault.empty()) {
        SayWhyItStops(line, "the resources in " + resources.string() + " cannot build the saved game (" + fault +
                                "); the game did not start and left the saved game as it is; reinstall the game or "
                                "use --resources DIR");
        return std::nullopt;
    }
    if (line.dataDir) {
        run.data = *line.dataDir;
    } else if (line.autoplay > 0 || line.monkey > 0) {
        const auto temporary = TemporaryDataFolder();
        if (!temporary) {
            std::cerr << "orvane-match: cannot make a temporary data folder\n";
            return std::nullopt;
        }
        run.data = *temporary;
        run.temporaryData = true;
        // The bot's own folder: its rewarded videos run the seconds asked for (none by default), its
        // interstitials can be closed at once.
        nlohmann::json settings = {{"rewardVideo", {{"seconds", line.videoSeconds.value_or(0)}}}, {"interstitialVideo", {{"seconds", 0}}}};
        std::ofstream(run.data / "sdk-settings.json") << settings.dump();
    } else {
        run.data = engine::Application::DefaultDataPath();
    }
    std::filesystem::create_directories(run.data, ec);
    if (ec) {
        std::cerr << "orvane-match: cannot use the data folder " << run.data << ": " << ec.message() << '\n';
        return std::nullopt;
    }
    run.lock.emplace(run.data);
    if (run.lock->heldElsewhere()) {
        SayWhyItStops(line, "another copy of the game is running on the data folder " + run.data.string() +
                                "; close it first, or give this one another --data-dir");
        return std::nullopt;
    }
    engine::Application::SetPersistentDataPath(run.data);
    if (line.logFile) MDebug::SetWriteLog(true);
    // Before the store opens, so that a refused start leaves the saved game as it is.
    if (const std::string problem = UnplayableTables(); !problem.empty()) {
        engine::Debug::LogError("the tables in " + resources.string() + " cannot make a playable game: " + problem +
                                "; the game does not start");
        return std::nullopt;
    }
    if (!engine::PlayerPrefs::Store().Open(run.data / "prefs.sqlite")) {
        SayWhyItStops(line, "the saved game " + engine::PlayerPrefs::Store().file().string() +
                                " is locked by another program; close it and start again");
        return std::nullopt;
    }
    if (line.language) GameLanguage::Choose(*line.language);
    run.seed = line.seed ? *line.seed : std::random_device{}();
    GameRandom::Seed(run.seed);
    engine::Debug::Log("seed " + std::to_string(run.seed));
    engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(run.data));
    return run;
}

// Ctrl+C, a termination request and a closed terminal quit through the frame loop, which saves the game.
// The signals are blocked in every thread and taken by a thread of their own, which wakes the frame loop
// from its idle wait; a second signal while quitting ends the process at once. A signal the caller set to
// be ignored (nohup, a background job) stays ignored.
class QuitSignals {
public:
    // Blocks the signals; called first thing, so that every thread started later inherits the block.
    QuitSignals() {
        sigemptyset(&mSignals);
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction before {};
            sigaction(signal, nullptr, &before);
            if (before.sa_handler != SIG_IGN) sigaddset(&mSignals, signal);
        }
        pthread_sigmask(SIG_BLOCK, &mSignals, nullptr);
        std::thread([this] { Watch(); }).detach();
    }

    // True once a signal came.
    bool interrupted() const { return mInterrupted; }

    // The frame loop that the first signal quits; null while there is none.
    void Serve(engine::Engine* engine) {
        std::lock_guard<std::mutex> lock(mMutex);
        mEngine = engine;
        if (engine) engine->beforeFrame = [this] {
            if (mInterrupted) engine::Application::Quit();
        };
    }

private:
    void Watch() {
        int signal = 0;
        if (sigwait(&mSignals, &signal) != 0) return;
        mInterrupted = true;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mEngine) mEngine->Wake();
        }
        if (sigwait(&mSignals, &signal) != 0) return;
        std::signal(signal, SIG_DFL);
        sigset_t only;
        sigemptyset(&only);
        sigaddset(&only, signal);
        pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
        raise(signal);
    }

    sigset_t mSignals;
    std::atomic<bool> mInterrupted{false};
    std::mutex mMutex;
    engine::Engine* mEngine = nullptr;
};

QuitSignals& Signals() {
    static QuitSignals signals;
    return signals;
}

// Hands the engine to the signal thread while it runs.
class ServedEngine {
public:
    explicit ServedEngine(engine::Engine& engine) { Signals().Serve(&engine); }
    ~ServedEngine() { Signals().Serve(nullptr); }
    ServedEngine(const ServedEngine&) = delete;
    ServedEngine& operator=(const ServedEngine&) = delete;
};

// The monkey makes a frame loop of its own for every start of the scene, and asks before every event.
int RunMonkeyHeadless(const CommandLine& line, const Run& run) {
    MonkeyOptions options;
    options.events = line.monkey;
    options.seed = run.seed;
    options.trace = line.monkeyTrace;
    options.interrupted = [] { return Signals().interrupted(); };
    return RunMonkey(options);
}

int RunHeadless(const CommandLine& line, const Run& run) {
    if (line.monkey > 0) return RunMonkeyHeadless(line, run);
    engine::HeadlessBackend backend;
    engine::Engine engine(backend);
    const ServedEngine served(engine);
    GameScene::Build({line.debugOverlay});
    if (line.autoplay > 0) {
        // The bot's clock passes over the frames in which nothing is due.
        backend.SetJumping(true);
        const int status = RunAutoplay(engine, backend, {line.autoplay, run.seed, line.bot.value_or(BotStrength::Expert), line.report});
        engine.Shutdown();
        return status;
    }
    engine.Run(line.frames);
    return 0;
}

#ifdef ORVANE_HAVE_SDL
// Fits the texts of the window into their boxes, measured with the fonts it draws them in, while it lives.
class FittedTexts {
public:
    FittedTexts() { engine::TextFitter::SetMeasure(std::make_shared<engine::TtfTextMeasure>()); }
    ~FittedTexts() { engine::TextFitter::SetMeasure(nullptr); }
    FittedTexts(const FittedTexts&) = delete;
    FittedTexts& operator=(const FittedTexts&) = delete;
};

// The bot in a window, through the same screens and input path as headless, at the pace the line asks.
int RunWatched(const CommandLine& line, const Run& run, engine::SdlBackend& window) {
    WatchBackend backend(window);
    engine::Engine engine(backend);
    const ServedEngine served(engine);
    GameScene::Build({line.debugOverlay});
    AutoplayOptions options{line.autoplay, run.seed, line.bot.value_or(BotStrength::Expert), line.report};
    options.pace = line.pace;
    const int status = RunAutoplay(engine, backend, options);
    engine.Shutdown();
    return status;
}
#endif

int RunWindowed(const CommandLine& line, [[maybe_unused]] const Run& run) {
#ifdef ORVANE_HAVE_SDL
    engine::SdlBackend::Options options;
    options.width = line.windowWidth;
    options.height = line.windowHeight;
    options.fitToDisplay = true;
    // The next start reads the first frame's pictures decoded.
    options.keptPictures = engine::Application::persistentDataPath() / "cache" / "pictures";
    // Where OpenGL turned out to render on the CPU, the next starts draw in software without loading it.
    options.drawingNote = engine::Application::persistentDataPath() / "cache" / "drawing";
    engine::SdlBackend backend(options);
    if (!backend.ok()) {
        std::cerr << "orvane-match: cannot open a window: " << backend.error() << " (try --headless)\n";
        return 1;
    }
    // Texts are fitted into their boxes with the fonts the window draws them in.
    const FittedTexts fitted;
    if (line.watch) return RunWatched(line, run, backend);
    engine::Engine engine(backend);
    const ServedEngine served(engine);
    GameScene::Build({line.debugOverlay});
    // A picture is taken after N drawn frames, without waiting for input between them.
    if (line.screenshot) engine.RequestFrames(static_cast<int>(line.frames));
    engine.Run(line.frames);
    if (line.screenshot && !backend.SaveScreenshot(*line.screenshot)) {
        std::cerr << "orvane-match: cannot write " << *line.screenshot << '\n';
        return 1;
    }
    return 0;
#else
    std::cerr << "orvane-match: this build has no window; run it with --headless\n";
    return kBadUsage;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    Signals();
    std::string error;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!line) {
        std::cerr << "orvane-match: " << error << "\nTry 'orvane-match --help'.\n";
        return kBadUsage;
    }
    if (line->help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line->version) {
        std::cout << "orvane-match " << ORVANE_VERSION << '\n';
        return 0;
    }
    // Errors reach the terminal, through the log's limits on floods; other messages only the log listeners.
    engine::Debug::SetEchoToStderr(false, false);
    MDebug::SetTerminalEcho(stderr);
    if (line->sim) {
        const int status = RunSimulation(*line);
        MDebug::Release();
        return status;
    }
    const auto run = PrepareRun(*line);
    if (!run) {
        MDebug::Release();
        return 1;
    }
    GameScene::RegisterComponents();
    int status = line->headless ? RunHeadless(*line, *run) : RunWindowed(*line, *run);
    const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
    if (store.mode() == engine::KeyValueStore::Mode::ReadWrite && store.lastSaveFailed()) {
        std::cerr << "orvane-match: the game was not saved at the end (" << store.problem() << "); "
                  << store.file() << " keeps the save before\n";
        if (status == 0) status = 1;
    }
    // The stand-in's last words (analytics events it could not write) belong in the log too.
    engine::Application::SetJavaBridge(nullptr);
    MDebug::Release();
    engine::PlayerPrefs::Store().Close();
    if (run->temporaryData) {
        std::error_code ec;
        std::filesystem::remove_all(run->data, ec);
    }
    return status;
}
