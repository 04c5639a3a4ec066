/*
 * Gives each board test a freshly booted game over a temporary store file. SetUp opens the store
 * and boots, and StartWith then begins a game, lets it settle and swaps in the board a test
 * describes. From there a test acts through the driver or the backend's pointer events, and judges
 * the result by the cells, the board texts and the messages gathered in the log. Tests that loop
 * over cases call TearDown and SetUp by hand between them, so both have to work repeatedly on one
 * fixture object.
 */
#pragma once
// A headless game for the board tests: the real rules, board view, pools and store, driven frame by
// frame and through scripted pointer events.
#include <gtest/gtest.h>
#include <unistd.h>

#include <any>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "app/TextBoard.h"
#include "board/BlockTile.h"
#include "board/BoardComponents.h"
#include "board/BoardScene.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "config/ConfigManager.h"
#include "core/GameRandom.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/CoroutineRunner.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessBackend.h"
#include "rules/GameLogic.h"
#include "ui/EndlessGameUI/EndlessGameUI.h"

// Everything posted through the message center, in order.
class NotificationLog : public IObserver {
public:
    // Holds the content by value, so a test can read it long after the notification has ended.
    struct Entry {
        std::uint32_t id;
        MessageContent content;
    };
    std::vector<Entry> entries;

    // An id missing here is not recorded, and Count then gives 0 for it however often it is sent;
    // GAME_HINT__BLOCK, which a drag test sends, is one such id.
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{
            MessageID::GAME_INIT_GENERATE_BLOCK, MessageID::GAME_COMPOSE_BLOCKWIN, MessageID::GAME_GENERATE_BLOCK,
            MessageID::GAME_AUTO_COMPOSE_BLOCKWIN, MessageID::GAME_COMPOSE_BOMBCIR, MessageID::GAME_AUTO_COMPOSE_BOMBCIR,
            MessageID::GAME_COMPOSE_BOMBDIR, MessageID::GAME_AUTO_COMPOSE_BOMBDIR, MessageID::GAME_OVER,
            MessageID::GAME_RESUMEINIT_BLCOK, MessageID::GAME_RESUMEINIT_REVIVE, MessageID::GAME_MERGE_COMPOSE,
            MessageID::GAME_USE_PROP, MessageID::UI_MERGE_COMPOSE, MessageID::UI_NEWRECORD, MessageID::UI_MERGE_COMPOSE_COUNT,
            MessageID::UI_GAME_ADDSCORE, MessageID::UI_PROP_USE};
    }
    // The entry is stored before the hook runs, so a hook that looks at the entries finds its own
    // message already there.
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override {
        entries.push_back({msgID, content});
        if (onNotification) onNotification(msgID, content);
    }
    int Count(std::uint32_t id) const {
        int n = 0;
        for (const Entry& e : entries) n += e.id == id ? 1 : 0;
        return n;
    }
    // Messages with empty content are skipped, so the result can be shorter than Count for the
    // same id. The first value of the others must be a ComposeData, or any_cast throws.
    std::vector<ComposeData> Composes(std::uint32_t id) const {
        std::vector<ComposeData> found;
        for (const Entry& e : entries)
            if (e.id == id && !e.content.empty()) found.push_back(std::any_cast<ComposeData>(e.content[0]));
        return found;
    }
    std::function<void(std::uint32_t, const MessageContent&)> onNotification;
};

class BoardTest : public ::testing::Test {
protected:
    // Merge timing checks allow 0.051 and 0.11, just over one and two of these steps, so a larger
    // step can break them.
    static constexpr double kStep = 0.05;

    void SetUp() override {
        Reset();
        // The process id keeps test processes running side by side from sharing a store.
        storeFile = std::filesystem::temp_directory_path() / ("orvane-board-" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(storeFile);
        engine::PlayerPrefs::Store().Open(storeFile);
        engine::Debug::SetEchoToStderr(false, false);
        // Listening starts before Boot, so errors logged during the launch are collected too.
        logged = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
        Boot();
    }

    void TearDown() override {
        // The engine goes while the store is still open; the file is deleted only after the store
        // is closed.
        Reset();
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove(storeFile);
    }

    // Forgets the engine, whose world and game go with it.
    void Reset() {
        // The driver was built on the engine, so it has to go first. Both calls do nothing when
        // there is nothing to drop.
        driver.reset();
        engine_.reset();
    }

    // A launch: scene, tables, profile, board view, rules, as the application starts them.
    void Boot(std::uint64_t seed = 7) {
        // A static initializer runs once per process, so later boots, in this test or another,
        // skip this setup.
        static bool once = [] {
            engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
            engine::ComponentRegistry::RegisterEngineTypes();
            RegisterBoardComponents();
            return true;
        }();
        (void)once;
        engine_ = std::make_unique<engine::Engine>(backend);
        // A fixed seed makes the random draws repeat from run to run; Relaunch boots with the same
        // default.
        GameRandom::Seed(seed);
        ConfigManager::Instance()->LoadConfig();
        driver.emplace(*engine_, backend);
        engine::GameObject* uiRoot = engine::GameObject::Create("UIRoot");
        uiRoot->SetLayer("UI");
        uiRoot->SetSize({engine::Camera::kCanvasWidth, engine::Camera::kCanvasHeight});
        uiRoot->AddComponent<engine::Canvas>();
        engine::GameObject* bottom = engine::GameObject::Create("BottomCanvas", uiRoot);
        bottom->SetSize(uiRoot->size());
        auto* canvas = bottom->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        engine::GameObject::Create("Main");
        PlayerData::Instance()->Initialize();
        PlayerData::Instance()->SetmIsNewTutorials(false);
        // A failed ASSERT returns from Boot alone, leaving the steps below undone.
        ASSERT_NE(BuildBoardScene(uiRoot), nullptr);
        GameDrawManager::Instance()->Initialize();
        // Registered last, so messages sent while the scene is built stay out of the log.
        MessageCenter::Instance()->RegisterObserver(&log);
    }

    // Quits as the application does (profile save, one commit), then launches again on the same store.
    void Relaunch() {
        engine_->Shutdown();
        Reset();
        // Unlike SetUp, this keeps the file, so the new launch finds what the last one saved.
        engine::PlayerPrefs::Store().Open(storeFile);
        log.entries.clear();
        Boot();
    }

    GameLogic* rules() { return GameLogic::Instance(); }
    GameDrawManager* board() { return GameDrawManager::Instance(); }
    GameBlockOperation* drag() { return GameBlockOperation::Instance(); }
    // Cells count from 0 row by row, five to a row: index 12 is the middle of the board, 24 its
    // last cell.
    LevelTile* cell(int index) { return board()->mapList.at(index); }
    const BlockInfo* at(int index) { return cell(index)->info(); }

    // A new game, its opening board replaced by the given one (in the notation of TextBoard), the player to move.
    void StartWith(const char* text) {
        rules()->EnterGame();
        // The opening has to finish before the board is replaced; otherwise its pieces could still
        // arrive on the new one.
        ASSERT_TRUE(driver->Settle());
        Place(text);
        // Cleared last, so counts in a test start from the placed board and leave out the
        // opening's messages.
        log.entries.clear();
    }
    // Starts no game and keeps the log, which suits changing the board in the middle of a test.
    static void Place(const char* text) { BoardDriver::Place(TextBoard(text)); }

    // The board as level,kind,links texts (empty for an empty cell), for whole-board comparisons.
    std::vector<std::string> Texts() { return board()->AllBlockInfoToString(board()->mapList); }

    // Declared before the engine and the driver that are built on it, so it is destroyed after
    // them.
    engine::HeadlessBackend backend{kStep};
    std::unique_ptr<engine::Engine> engine_;
    std::optional<BoardDriver> driver;
    std::filesystem::path storeFile;
    NotificationLog log;
    std::vector<std::string> errors;
    engine::LogSubscription logged;
};
