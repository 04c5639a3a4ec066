// The whole game, headless: the real scene, the rules and the board view, stepped frame by frame,
// with a recorder of the notifications the rules and the view post.
#pragma once
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "app/TextBoard.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/CoroutineRunner.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameScene.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"
#include "tests/support/GameComponents.h"

// One notification as it was posted, with the board as it stood right after the view handled it.
struct Posted {
    std::uint32_t id = 0;
    std::optional<ComposeData> compose;
    std::vector<GenerateData> blocks;
    std::vector<int> cells;
    std::optional<GamePropType> prop;
    std::string board;
    // The rules' combo counter when it was posted.
    int comb = 0;
};

// Records every rules-to-view notification.
class Recorder : public IObserver {
public:
    std::vector<Posted> posted;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{
            MessageID::GAME_INIT_GENERATE_BLOCK,   MessageID::GAME_COMPOSE_BLOCKWIN,     MessageID::GAME_GENERATE_BLOCK,
            MessageID::GAME_AUTO_COMPOSE_BLOCKWIN, MessageID::GAME_COMPOSE_BOMBCIR,      MessageID::GAME_AUTO_COMPOSE_BOMBCIR,
            MessageID::GAME_COMPOSE_BOMBDIR,       MessageID::GAME_OVER,                 MessageID::GAME_RESUMEINIT_BLCOK,
            MessageID::GAME_RESUMEINIT_REVIVE,     MessageID::GAME_MERGE_COMPOSE,        MessageID::GAME_HINT__BLOCK,
            MessageID::GAME_USE_PROP,              MessageID::GAME_TUTORIALS_GENERATE_BLOCK};
    }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        Posted entry;
        entry.id = msgID;
        for (const std::any& item : content) {
            if (const auto* compose = std::any_cast<ComposeData>(&item)) entry.compose = *compose;
            else if (const auto* blocks = std::any_cast<std::vector<GenerateData>>(&item)) entry.blocks = *blocks;
            else if (const auto* cells = std::any_cast<std::vector<int>>(&item)) entry.cells = *cells;
            else if (const auto* prop = std::any_cast<GamePropType>(&item)) entry.prop = *prop;
            else if (const auto* cell = std::any_cast<int>(&item)) entry.cells.push_back(*cell);
        }
        entry.board = board ? board() : std::string();
        entry.comb = GameLogic::Instance()->mCombCount();
        posted.push_back(std::move(entry));
    }

    // The notifications of one kind, in posting order.
    std::vector<Posted> Of(std::uint32_t id) const {
        std::vector<Posted> found;
        for (const Posted& entry : posted)
            if (entry.id == id) found.push_back(entry);
        return found;
    }
    std::size_t Count(std::uint32_t id) const { return Of(id).size(); }

    std::function<std::string()> board;
};

// The view's reports to the rules, as "name cell" lines in the order they were raised, across launches:
// each launch is a game of its own, whose events this follows from the launch's very first frame.
class ViewEvents {
public:
    std::vector<std::string> raised;

    ViewEvents() = default;
    // Follows the events of the game in charge (and no longer those of the one before).
    void Follow() {
        mSubscriptions.clear();
        Watch(GameDrawManager::eventGameMapInitBlockFinish(), "InitBlockFinish");
        Watch(GameDrawManager::eventGameMapBlockFinish(), "BlockFinish");
        Watch(GameDrawManager::eventGameMapComposeFinish(), "ComposeFinish");
        Watch(GameDrawManager::eventGameMapAutoComposeFinish(), "AutoComposeFinish");
        Watch(GameDrawManager::eventGameMapBombCirFinish(), "BombCirFinish");
        Watch(GameDrawManager::eventGameMapAutoBombCirFinish(), "AutoBombCirFinish");
        Watch(GameDrawManager::eventGameMapBombDirFinish(), "BombDirFinish");
        Watch(GameDrawManager::eventResumeInitBlockFinish(), "ResumeInitBlockFinish");
    }
    ViewEvents(const ViewEvents&) = delete;
    ViewEvents& operator=(const ViewEvents&) = delete;

private:
    template <typename... Args>
    void Watch(Event<Args...>& event, std::string name) {
        mSubscriptions.push_back(event.Add([this, name](Args... args) {
            std::string line = name;
            ((line += " " + std::to_string(static_cast<int>(args))), ...);
            raised.push_back(line);
        }));
    }
    std::vector<Subscription> mSubscriptions;
};

// A headless game with its own store file. Launch() builds the scene and runs it into the player's
// first turn; Quit() ends the run as the application does; Relaunch() starts again from the stored file.
class GameHarness {
public:
    static constexpr double kStep = 1.0 / 30.0;

    explicit GameHarness(const std::string& name)
        // One folder per test and process: runs from other checkouts share /tmp.
        : mDataFolder(std::filesystem::temp_directory_path() / ("orvane-rules-" + name + "-" + std::to_string(::getpid()))),
          mStoreFile(mDataFolder / "prefs.sqlite") {
        RegisterGameComponents();
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::Debug::SetEchoToStderr(false, false);
        mLogged = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        std::filesystem::create_directories(mDataFolder);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mDataFolder));
        std::filesystem::remove(mStoreFile);
        std::filesystem::remove(mStoreFile.string() + "-wal");
        std::filesystem::remove(mStoreFile.string() + "-shm");
        engine::PlayerPrefs::Store().Open(mStoreFile);
        // The tutorial is behind this player.
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        engine::PlayerPrefs::Save();
    }
    ~GameHarness() {
        TearDownScene();
        engine::PlayerPrefs::Store().Close();
        engine::Debug::SetEchoToStderr(true, true);
        std::error_code ec;
        std::filesystem::remove_all(mDataFolder, ec);
    }

    // Builds the scene and runs frames until the first player's turn has begun.
    void Launch(std::uint64_t seed = 1) {
        GameRandom::Seed(seed);
        mBackend = std::make_unique<engine::HeadlessBackend>(kStep);
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        mDriver = std::make_unique<BoardDriver>(*mEngine, *mBackend);
        events.Follow();
        GameScene::Build({});
        mEngine->Frame();
        recorder.posted.clear();
        recorder.board = [this] { return Text(); };
        MessageCenter::Instance()->RegisterObserver(&recorder);
        RunUntilIdle();
    }

    // Ends the run as the application does at quit: every component hears it, the profile saves.
    void Quit() {
        mEngine->Shutdown();
        TearDownScene();
    }
    // Ends the run without a save, as a killed process.
    void Kill() { TearDownScene(); }
    // Reads the store back from its file and launches again.
    void Relaunch(std::uint64_t seed = 2) {
        engine::PlayerPrefs::Store().Open(mStoreFile);
        Launch(seed);
    }

    // Runs one frame.
    void Frame() { mEngine->Frame(); }
    // Scripted pointer input, in canvas units (origin centre, y up), for the next frame.
    void PointerDown(float x, float y) { mBackend->PointerDown(x, y); }
    void PointerUp(float x, float y) { mBackend->PointerUp(x, y); }
    // The board driver of the running launch: settling, drags, taps, the board read and set.
    BoardDriver& driver() { return *mDriver; }
    // Runs frames until the board is at rest (BoardDriver::Settle); false when that did not happen within the limit.
    bool RunUntilIdle(int maxFrames = 20000) { return mDriver->Settle(maxFrames); }
    // Runs frames for a while of game time.
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += kStep) mEngine->Frame();
    }
    // Whether the board is at rest (BoardDriver::Settled).
    static bool Idle() { return BoardDriver::Settled(); }

    // Puts a board on the cells at once, without the creation animation.
    static void SetBoard(const TextBoard& board) { BoardDriver::Place(board); }
    static void SetBoard(const char* text) { BoardDriver::Place(TextBoard(text)); }
    // The board in the notation of TextBoard, and a board text written the same way.
    static std::string Text() { return BoardDriver::Text(); }
    static std::string Text(const char* text) { return TextBoard::ToText(TextBoard(text).view()); }

    static GameLogic* Logic() { return GameLogic::Instance(); }
    static BlockInfo* Cell(int index) { return GameDrawManager::Instance()->mapList[index]->info(); }

    // The run's data folder (store, SDK stand-in settings and analytics).
    const std::filesystem::path& dataFolder() const { return mDataFolder; }

    // Whether an error line containing the text was logged.
    bool Logged(const std::string& text) const {
        for (const std::string& line : errors)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    Recorder recorder;
    ViewEvents events;
    std::vector<std::string> errors;

private:
    void TearDownScene() {
        if (!mEngine) return;
        MessageCenter::Instance()->RemoveObserver(&recorder);
        mDriver.reset();
        mEngine.reset();
        mBackend.reset();
    }

    std::filesystem::path mDataFolder;
    std::filesystem::path mStoreFile;
    engine::LogSubscription mLogged;
    std::unique_ptr<engine::HeadlessBackend> mBackend;
    std::unique_ptr<engine::Engine> mEngine;
    std::unique_ptr<BoardDriver> mDriver;
};
