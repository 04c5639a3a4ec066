// The game in a page: reads the page's address parameters, brings the saved profile in from the
// browser's storage, builds the scene and runs a frame on each of the browser's animation frames that
// needs one. With ?autoplay=N the bot plays N games through the same screens in the page.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <random>

#include "app/AutoPlayer.h"
#include "app/CommandLine.h"
#include "app/web/WebBridge.h"
#include "app/web/PageProbe.h"
#include "config/ConfigManager.h"
#include "core/CommonFunction.h"
#include "core/GameRandom.h"
#include "game/GameScene.h"
#include "core/MDebug.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TextFitter.h"
#include "engine/web/PageEvents.h"
#include "engine/web/PageStorage.h"
#include "engine/web/StbTextMeasure.h"
#include "engine/web/WebBackend.h"
#include "platform/NativeShare.h"
#include "platform/ScreenShotTool.h"
#include "ui/GameLanguage.h"

namespace {

constexpr const char* kDataFolder = "/data";
constexpr const char* kResources = "/resources";
// Where the store is opened when the browser keeps nothing for the page: a path under a file, which no
// store can be made in, so the game plays without saving and says so, as on a read-only disk.
constexpr const char* kNoStorage = "/no-storage";
// The notice of a game open in another tab.
constexpr std::uint32_t kOpenElsewhereText = 213;
// The game over's share line ({0} the score).
constexpr std::uint32_t kShareText = 206;

EM_JS(int, orvane_page_query, (char* out, int size), {
    const query = location.search.substring(1);
    stringToUTF8(query, out, size);
    return lengthBytesUTF8(query);
});

// The game quit (the player said yes to leaving): the page leaves too, back past its own history entry.
EM_JS(void, orvane_page_closed, (), {
    if (Module['setStatus']) Module['setStatus']('The game is closed. Reload the page to play again.');
    history.go(-2);
});

EM_JS(void, orvane_page_started, (int status), {
    if (Module['onGameStarted']) Module['onGameStarted'](status);
});

// One game a browser profile: the page holds a lock named for the game as long as it lives (the browser
// lets it go when the tab closes or dies). held(1) when this page has it, or when the browser has no locks
// (an insecure address); held(0) when another tab of the profile holds it. A reloaded page waits a moment
// for the lock, which the page it replaces lets go of only as it goes.
EM_JS(void, orvane_page_lock, (), {
    const held = (yes) => Module['ccall']('orvane_page_locked', null, ['number'], [yes]);
    if (!navigator.locks) {
        console.warn('the browser gives this page no locks: another tab of the game would not be noticed');
        held(1);
        return;
    }
    const waited = AbortSignal.timeout ? {signal: AbortSignal.timeout(1500)} : {ifAvailable: true};
    let answered = false;
    navigator.locks.request('orvane-match-game', waited, (lock) => {
        answered = true;
        held(lock ? 1 : 0);
        return lock ? new Promise(() => {}) : undefined;
    }).catch((error) => {
        if (!answered) held(0);
        else console.warn('the game stopped: ' + error);
    });
});

// The game plays in another tab: this one says so and stays as it is.
EM_JS(void, orvane_page_elsewhere, (const char* text), {
    if (Module['setStatus']) Module['setStatus'](UTF8ToString(text));
    document.documentElement.dataset.started = 'elsewhere';
});

// The first of the browser's preferred languages that the game has: 1 Chinese (any zh), 2 English (any
// en); 0 when none is either.
EM_JS(int, orvane_browser_language, (), {
    for (const tag of navigator.languages || [navigator.language]) {
        const primary = String(tag || "").toLowerCase().split('-')[0];
        if (primary === 'zh') return 1;
        if (primary === 'en') return 2;
    }
    return 0;
});

// The address parameters as the command line's flags: ?seed=3&lang=en&autoplay=1&bot=casual.
std::vector<std::string> QueryArguments() {
    char buffer[1024];
    const int length = orvane_page_query(buffer, sizeof buffer);
    const std::string query(buffer, static_cast<std::size_t>(std::min<int>(length, sizeof buffer - 1)));
    std::vector<std::string> args;
    std::size_t at = 0;
    while (at < query.size()) {
        std::size_t end = query.find('&', at);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(at, end - at);
        at = end + 1;
        if (pair.empty()) continue;
        const std::size_t equals = pair.find('=');
        const std::string name = pair.substr(0, equals);
        // Only the flags that mean something in a page; others in the address are the page's own.
        if (name != "seed" && name != "lang" && name != "autoplay" && name != "bot" && name != "debug-overlay") continue;
        args.push_back("--" + name);
        if (equals != std::string::npos) args.push_back(pair.substr(equals + 1));
    }
    return args;
}

struct Page {
    CommandLine line;
    bool elsewhere = false;  // another tab of the profile plays the game
    std::unique_ptr<engine::WebBackend> backend;
    std::unique_ptr<engine::Engine> engine;
    // The store's commits sent to the browser's storage; the first frame sends those of the start itself
    // (a language chosen in the address).
    int persistedCommits = 0;
    bool boardMarked = false;
};

Page& ThePage() {
    static Page page;
    return page;
}

// Sends the store's newest save to the browser's storage.
void PersistNewSaves() {
    Page& page = ThePage();
    const engine::KeyValueStore& store = engine::PlayerPrefs::Store();
    if (store.mode() != engine::KeyValueStore::Mode::ReadWrite || store.commits() == page.persistedCommits) return;
    page.persistedCommits = store.commits();
    engine::PageStorage::Persist();
}

// A page left alone asks for no animation frames while the game waits: its loop sleeps until what the
// game waits for is near (a timer), or anything comes (the page's input, size or visibility, or the game
// woken from a page callback), and a sleeping page costs nothing.
EM_JS(void, orvane_loop_listen, (), {
    const loop = Module['orvaneLoop'] = {timer: 0, sleeping: false};
    loop.ring = () => {
        if (!loop.sleeping) return;
        loop.sleeping = false;
        clearTimeout(loop.timer);
        Module['_orvane_page_wake']();
    };
    for (const kind of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'keydown', 'keyup', 'resize',
                        'popstate', 'visibilitychange', 'pageshow']) {
        window.addEventListener(kind, loop.ring, true);
    }
    // The canvas follows the visual viewport and the safe areas, which change without a window event.
    new ResizeObserver(loop.ring).observe(Module['canvas']);
});

// milliseconds: until the timer rings; negative, no timer.
EM_JS(void, orvane_loop_sleep, (double milliseconds), {
    const loop = Module['orvaneLoop'];
    loop.sleeping = true;
    if (milliseconds >= 0) loop.timer = setTimeout(loop.ring, milliseconds);
});

EM_JS(void, orvane_loop_ring, (), { Module['orvaneLoop'].ring(); });

// Marks the first frame drawn with the board on the page's timeline, measured from the navigation.
EM_JS(void, orvane_mark_board_frame, (), { performance.mark('orvane-board-frame'); });

EM_BOOL AnimationFrame(double milliseconds, void*) {
    Page& page = ThePage();
    const std::uint64_t drawn = page.backend->drawnFrames();
    if (page.backend->FrameWanted(milliseconds / 1000.0) && !page.engine->Step()) {
        page.engine->Shutdown();
        PersistNewSaves();
        orvane_page_closed();
        return EM_FALSE;
    }
    if (!page.boardMarked && page.backend->drawnFrames() > drawn && BoardShown()) {
        page.boardMarked = true;
        orvane_mark_board_frame();
    }
    PersistNewSaves();
    if (const auto idle = page.backend->IdleSeconds(milliseconds / 1000.0)) {
        orvane_loop_sleep(*idle < 0 ? -1.0 : *idle * 1000.0);
        return EM_FALSE;
    }
    return EM_TRUE;
}

// A page that is hidden or left may never come back: the frame that takes the pause runs at once, so the
// game saves, and the save goes to the browser's storage before the page is gone.
EM_JS(void, orvane_listen_leaving, (), {
    const leave = () => Module['_orvane_page_leaving']();
    document.addEventListener('visibilitychange', () => { if (document.hidden) leave(); });
    window.addEventListener('pagehide', leave);
});

// The bot plays on the headless clock without yielding to the page, which shows its last frame.
int RunBot(Page& page, std::uint64_t seed) {
    engine::HeadlessBackend backend;
    engine::Engine engine(backend);
    GameScene::Build({page.line.debugOverlay});
    backend.SetJumping(true);
    AutoplayOptions options;
    options.games = page.line.autoplay;
    options.seed = seed;
    options.strength = page.line.bot.value_or(BotStrength::Expert);
    const int status = RunAutoplay(engine, backend, options);
    engine::WebBackend drawn;
    if (drawn.ok()) drawn.Present();
    engine.Shutdown();
    std::cout << "autoplay finished with status " << status << std::endl;
    return status;
}

// A first start (no language in the profile) takes the browser's; the player's choice in the settings
// replaces it from then on.
void TakeBrowserLanguage() {
    if (engine::PlayerPrefs::HasKey(PlayerData::kKeyLanguage)) return;
    const bool chinese = orvane_browser_language() == 1;
    engine::PlayerPrefs::SetInt(PlayerData::kKeyLanguage,
                                static_cast<int>(chinese ? EAppLanguage::Chinese : EAppLanguage::English));
}

// The tab that finds the game open elsewhere reads the profile for its language only (unless the address
// gives one), and writes nothing to the browser's storage: its store stays in the page's memory.
void SayOpenElsewhere(bool stored) {
    if (stored) engine::PlayerPrefs::Store().Open(std::filesystem::path(kDataFolder) / "prefs.sqlite");
    TakeBrowserLanguage();
    ConfigManager::Instance()->LoadConfig();
    const bool english = ThePage().line.language
                             ? *ThePage().line.language == EAppLanguage::English
                             : engine::PlayerPrefs::GetInt(PlayerData::kKeyLanguage) == static_cast<int>(EAppLanguage::English);
    const std::string text = CommonFunction::GetConstString(kOpenElsewhereText, english ? EAppLanguage::English : EAppLanguage::Chinese);
    engine::Debug::LogWarning("the game is open in another tab of this browser; this one does not play or save");
    orvane_page_elsewhere(text.c_str());
}

void Start(bool stored, const std::string& why) {
    Page& page = ThePage();
    if (page.elsewhere) {
        engine::ResourceFiles::SetFixedRoot(kResources);
        SayOpenElsewhere(stored);
        return;
    }
    const bool bot = page.line.autoplay > 0;
    std::filesystem::path data = kDataFolder;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    engine::Application::SetPersistentDataPath(data);
    engine::ResourceFiles::SetFixedRoot(kResources);
    std::filesystem::path storeFile = data / "prefs.sqlite";
    if (!stored && !bot) {
        engine::Debug::LogError("the browser keeps nothing for this page (" + why + "); the game plays without saving");
        std::ofstream(kNoStorage) << "";
        storeFile = std::filesystem::path(kNoStorage) / "prefs.sqlite";
    }
    if (bot) {
        // The bot's own profile, in memory: its videos and interstitials end at once.
        data = "/bot";
        std::filesystem::create_directories(data, ec);
        engine::Application::SetPersistentDataPath(data);
        std::ofstream(data / "sdk-settings.json") << R"({"rewardVideo": {"seconds": 0}, "interstitialVideo": {"seconds": 0}})";
        storeFile = data / "prefs.sqlite";
    }
    engine::PlayerPrefs::Store().Open(storeFile);
    if (page.line.language) GameLanguage::Choose(*page.line.language);
    else TakeBrowserLanguage();
    const std::uint64_t seed = page.line.seed ? *page.line.seed : std::random_device{}();
    GameRandom::Seed(seed);
    engine::Debug::Log("seed " + std::to_string(seed));
    engine::Application::SetJavaBridge(std::make_unique<WebBridge>(data));
    GameScene::RegisterComponents();
    if (bot) {
        orvane_page_started(RunBot(page, seed));
        return;
    }
    page.backend = std::make_unique<engine::WebBackend>();
    if (!page.backend->ok()) {
        std::cerr << "orvane-match: " << page.backend->error() << '\n';
        orvane_page_started(1);
        return;
    }
    page.engine = std::make_unique<engine::Engine>(*page.backend);
    // Texts fit their boxes as measured in the fonts the page draws them in, as in the desktop's window.
    engine::TextFitter::SetMeasure(std::make_shared<engine::StbTextMeasure>());
    GameScene::Build({page.line.debugOverlay});
    engine::PageStorage::OnFailure([](const std::string&) {
        // The save reached the page but not the browser's storage: the same notice as a save that failed.
        PlayerData::Instance()->eventSaveFailed.Invoke("the browser did not keep it");
        ThePage().engine->Wake();
    });
    orvane_listen_leaving();
    orvane_loop_listen();
    page.backend->OnWake(orvane_loop_ring);
    emscripten_request_animation_frame_loop(AnimationFrame, nullptr);
    orvane_page_started(0);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void orvane_page_leaving() {
    Page& page = ThePage();
    if (!page.engine) return;
    if (auto* events = engine::PageEvents::current()) events->Visible(false);
    page.engine->Step();
    PersistNewSaves();
}

// The page's loop starts again after a sleep.
extern "C" EMSCRIPTEN_KEEPALIVE void orvane_page_wake() { emscripten_request_animation_frame_loop(AnimationFrame, nullptr); }

extern "C" EMSCRIPTEN_KEEPALIVE void orvane_page_locked(int held) {
    ThePage().elsewhere = held == 0;
    engine::PageStorage::Mount(kDataFolder, Start);
}

// The page's tests share the frame shown as the game over's share button does, without playing a game to
// its end.
extern "C" EMSCRIPTEN_KEEPALIVE void orvane_page_share() {
    ScreenShotTool* tool = ScreenShotTool::Instance();
    if (!tool || !ThePage().engine) return;
    tool->TakeScreenShot([](std::shared_ptr<const ScreenPicture> picture) {
        const int score = PlayerData::Instance() ? PlayerData::Instance()->mScore() : 0;
        NativeShare::Share(picture, GameLanguage::Text(kShareText, std::to_string(score)));
    });
    ThePage().engine->Wake();
}

// The page's tests read what it shows through this.
extern "C" EMSCRIPTEN_KEEPALIVE const char* orvane_page_probe() {
    static std::string text;
    text = PageProbe(ThePage().backend ? ThePage().backend->drawnFrames() : 0);
    return text.c_str();
}

int main() {
    std::string error;
    const auto line = CommandLine::Parse(QueryArguments(), error);
    if (!line) {
        std::cerr << "orvane-match: " << error << '\n';
        orvane_page_started(2);
        return 2;
    }
    ThePage().line = *line;
    // Errors reach the console, through the log's limits on floods.
    engine::Debug::SetEchoToStderr(false, false);
    MDebug::SetTerminalEcho(stderr);
    // The bot plays on a profile of its own and needs no lock.
    if (ThePage().line.autoplay > 0) engine::PageStorage::Mount(kDataFolder, Start);
    else orvane_page_lock();
    return 0;
}
