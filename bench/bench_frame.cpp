// One frame of a full board under the SDL back end, and what the game costs while it idles.
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/sdl/SdlBackend.h"

namespace {

using engine::GameObject;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// Sways its object, so that every frame has something new to draw.
class Sway : public engine::Component {
public:
    void Update() override {
        gameObject()->SetLocalPosition({float(60 * std::sin(engine::Time::time() * 3)), 560, 0});
    }
};

engine::Image* Picture(GameObject* parent, const std::string& sprite, float x, float y, float size) {
    GameObject* object = GameObject::Create(sprite, parent);
    object->SetLocalPosition({x, y, 0});
    object->SetSize({size, size});
    auto* image = object->AddComponent<engine::Image>();
    image->sprite = engine::Resources::Load<engine::Sprite>("Image/" + sprite);
    return image;
}

// The board as the game lays it out: 25 cells of 100 units, a block on each, linked pairs,
// the background, the score, and (when swaying) a piece under the finger.
void BuildBoard(bool sway) {
    engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
    GameObject* root = GameObject::Create("UIRoot");
    root->SetSize({1080, 1920});
    root->AddComponent<engine::Canvas>();
    Picture(root, "bg", 0, 0, 0)->gameObject()->SetSize({1080, 1920});
    Picture(root, "board_bg", 0, 38, 540);
    for (int i = 0; i < 25; ++i) Picture(root, "cell_bg", -200 + (i % 5) * 100.0f, 238 - (i / 5) * 100.0f, 100);
    for (int i = 0; i < 25; ++i) {
        engine::Image* block = Picture(root, "number_" + std::to_string(1 + i % 7), -200 + (i % 5) * 100.0f, 238 - (i / 5) * 100.0f, 90);
        if (i % 5 < 4 && i % 3 == 0) Picture(block->gameObject(), "link_right", 50, 0, 40)->gameObject()->SetSize({40, 20});
        if (i < 20 && i % 4 == 1) Picture(block->gameObject(), "link_down", 0, -50, 40)->gameObject()->SetSize({20, 40});
    }
    GameObject* score = GameObject::Create("score", root);
    score->SetLocalPosition({0, 700, 0});
    score->SetSize({800, 140});
    auto* text = score->AddComponent<engine::Text>();
    text->text = "12345";
    text->fontSize = 90;
    if (sway) {
        GameObject* finger = GameObject::Create("Finger", root);
        auto* canvas = finger->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = 7;
        Picture(finger, "number_3", 0, 0, 99)->gameObject()->AddComponent<Sway>();
    }
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return true;
    state.SkipWithError("no display (run under xvfb-run)");
    return false;
}

// Arg 0: the renderer SDL picks; 1: SDL's software renderer, all of the drawing on the CPU.
void BM_FullBoardFrame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    // In software the window's pixels go straight to X, not through a GL texture again.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, state.range(0) ? "software" : "");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, state.range(0) ? "0" : "");
    engine::SdlBackend backend({1080, 1920, "bench", false, false});
    if (!backend.ok()) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    // The board goes into the engine's own world.
    engine::Engine engine(backend);
    BuildBoard(true);
    for (int i = 0; i < 10; ++i) engine.Frame();  // textures loaded, caches warm
    const std::uint64_t drawnBefore = backend.drawnFrames();
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) engine.Frame();
    const double iterations = static_cast<double>(state.iterations());
    state.counters["process_cpu_ms"] = (ProcessCpuSeconds() - cpuBefore) * 1000.0 / iterations;
    state.counters["drawn_share"] = static_cast<double>(backend.drawnFrames() - drawnBefore) / iterations;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "");
}
BENCHMARK(BM_FullBoardFrame)->Arg(0)->Arg(1)->ArgName("software")->Unit(benchmark::kMillisecond);

// The real frame loop on a still board for ten seconds: the share of one core it uses.
void BM_IdleCpu(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    engine::SdlBackend backend({540, 960, "bench", true, false});
    if (!backend.ok()) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    engine::Engine engine(backend);
    BuildBoard(false);
    for (auto _ : state) {
        // The first frames decode the pictures; idling starts after them.
        for (int i = 0; i < 3; ++i) engine.Frame();
        const auto start = std::chrono::steady_clock::now();
        const double end = engine::Time::unscaledTime() + 10;
        engine.beforeFrame = [&] {
            if (engine::Time::unscaledTime() >= end) engine::Application::Quit();
            // A still board asks for no frame: the loop wakes only for the end of the run.
            engine::Time::WakeAtRealTime(end);
        };
        const double cpuBefore = ProcessCpuSeconds();
        const std::uint64_t frames = engine.Run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["idle_cpu_percent"] = (ProcessCpuSeconds() - cpuBefore) / wall * 100.0;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["drawn"] = static_cast<double>(backend.drawnFrames());
    }
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

}  // namespace
