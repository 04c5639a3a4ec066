#pragma once
// The whole game, headless: the scene the application builds (board, planet, screens), started by its
// root object and driven frame by frame and by scripted pointer events through the board driver, on a store
// that survives relaunches.
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "app/BoardDriver.h"
#include "board/BlockTile.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "config/ConfigManager.h"
#include "core/GameRandom.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "engine/KeyValueStore.h"
#include "game/GameScene.h"
#include "progression/GameTreeManager.h"
#include "rules/GameData.h"
#include "rules/GameLogic.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

// Every notification of the given identifiers, in order.
class Notifications : public IObserver {
public:
    explicit Notifications(std::vector<std::uint32_t> ids) : mIds(std::move(ids)) { MessageCenter::Instance()->RegisterObserver(this); }
    ~Notifications() override { MessageCenter::Instance()->RemoveObserver(this); }
    Notifications(const Notifications&) = delete;
    Notifications& operator=(const Notifications&) = delete;

    std::optional<std::vector<std::uint32_t>> NotificationRegister() override { return mIds; }
    void NotificationHandle(std::uint32_t msgID, const MessageContent& content) override { received.push_back({msgID, content}); }
    int Count(std::uint32_t id) const {
        int n = 0;
        for (const auto& [received_id, content] : received) n += received_id == id ? 1 : 0;
        return n;
    }

    std::vector<std::pair<std::uint32_t, MessageContent>> received;

private:
    std::vector<std::uint32_t> mIds;
};

// One block of a hand-made board: cell, level, kind and link bits.
using Block = BoardDriver::Block;

class GameTest : public CoreTest {
protected:
    static constexpr double kFrame = 0.05;

    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        backend->SetStep(kFrame);
    }

    // Marks the tutorial as behind the player, as a returning player's store has it.
    static void TutorialDone() {
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
        engine::PlayerPrefs::Save();
    }
    // Builds the scene as the application does and runs until the player may move.
    void Launch(std::uint64_t seed = 7) {
        GameRandom::Seed(seed);
        GameScene::Build({});
        ASSERT_TRUE(RunUntilQuiet());
    }
    // Quits as the application does (one save), then launches again on the same store file. The new launch
    // is a new game: inGame runs in it before it starts (to follow its events from its first frame).
    void Relaunch(const std::function<void()>& inGame = nullptr) {
        loop->Shutdown();
        // A new engine is a new world: the old scene, sequences and tweens go with the old one.
        loop.reset();
        engine::PlayerPrefs::Store().Close();
        ASSERT_TRUE(engine::PlayerPrefs::Store().Open(storeFile()));
        loop = std::make_unique<engine::Engine>(*backend);
        if (inGame) inGame();
        Launch();
    }

    static GameLogic* rules() { return GameLogic::Instance(); }
    static GameDrawManager* board() { return GameDrawManager::Instance(); }
    static GameBlockOperation* drag() { return GameBlockOperation::Instance(); }
    static GameTreeManager* planet() { return GameTreeManager::Instance(); }
    static LevelTile* cell(int index) { return board()->mapList.at(index); }
    static const BlockInfo* at(int index) { return cell(index)->info(); }

    // A finger on the board of the engine that runs now (a relaunch makes a new one).
    BoardDriver finger() { return BoardDriver(*loop, *backend); }

    // The board is at rest and the player may move, or the game is over.
    static bool Quiet() { return BoardDriver::Settled(); }
    bool RunUntilQuiet(int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (GameLogic::HasInstance() && Quiet()) return true;
        }
        return false;
    }
    void RunFor(double seconds) { finger().RunFor(seconds); }

    // Replaces the board with the given blocks.
    static void Place(const std::vector<Block>& blocks) { BoardDriver::Place(blocks); }

    static engine::Vec3 CellPosition(int index) { return BoardDriver::CellPosition(index); }
    // Presses a cell, drags and releases with the pressed block over the target, one frame per step.
    void DragTo(int from, int to) { finger().Drag(from, to); }
    // Presses and releases a cell, a frame apart.
    void Tap(int index) { finger().Tap(index); }
    // A press and release on a point of the screen, as a finger does it.
    void PressAt(engine::Vec3 at) { finger().PressAt(at); }
};
