// Start-up to the first frame of the game state, headless, and the cost of an idle frame after it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "board/GameDrawManager.h"
#include "core/MessageCenter.h"
#include "engine/Application.h"
#include "engine/CoroutineRunner.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/headless/HeadlessBackend.h"
#include "game/GameScene.h"
#include "game/GameState.h"
#include "game/Main.h"
#include "rules/GameLogic.h"

namespace {

// A headless run in a scratch data folder; the scene is built and torn down by the caller.
class Session {
public:
    Session() : mFolder(std::filesystem::temp_directory_path() / "orvane-bench-startup") {
        static const bool registered = [] {
            GameScene::RegisterComponents();
            return true;
        }();
        (void)registered;
        engine::Debug::SetEchoToStderr(false, false);
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        engine::Application::SetPersistentDataPath(mFolder);
    }
    ~Session() {
        TearDown();
        std::filesystem::remove_all(mFolder);
    }

    // A fresh store and an empty scene.
    void Reset() {
        TearDown();
        std::filesystem::remove_all(mFolder);
        engine::PlayerPrefs::Store().Open(mFolder / "prefs.sqlite");
        engine::Time::Reset();
        backend = std::make_unique<engine::HeadlessBackend>();
        loop = std::make_unique<engine::Engine>(*backend);
    }
    void TearDown() {
        engine::Tween::KillAll();
        engine::Scene::Current().Clear();
        loop.reset();
        backend.reset();
        engine::PlayerPrefs::Store().Close();
    }
    static bool InGameState() {
        Main* main = Main::Instance();
        StateMachine& states = main->stateMachine();
        return states.CurrentState() && states.CurrentState() == states.FindState(GameState::StateName());
    }

    std::unique_ptr<engine::HeadlessBackend> backend;
    std::unique_ptr<engine::Engine> loop;

private:
    std::filesystem::path mFolder;
};

void BM_StartupToGameState(benchmark::State& state) {
    Session session;
    for (auto _ : state) {
        state.PauseTiming();
        session.Reset();
        state.ResumeTiming();
        GameScene::Build({});
        while (!Session::InGameState()) session.loop->Frame();
    }
}
BENCHMARK(BM_StartupToGameState)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    Session session;
    session.Reset();
    GameScene::Build({});
    // Let the opening board and every sequence settle, so the frames measured have nothing to play.
    for (int i = 0; i < 600 || GameDrawManager::OnAnimation() > 0; ++i) session.loop->Frame();
    for (auto _ : state) session.loop->Frame();
    state.counters["objects"] = static_cast<double>(engine::Scene::Current().objectCount());
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
