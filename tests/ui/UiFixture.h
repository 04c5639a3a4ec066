// The screen layers of the game on the headless engine with the real templates, pictures and texts, a root
// object for the component singletons, and the scheduler ticking once per frame.
#pragma once
#include "config/ConfigManager.h"
#include "core/Scheduler.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "ui/ScreenAreas.h"
#include "ui/UIManager.h"
#include "tests/core/CoreFixture.h"

class UiTest : public CoreTest {
protected:
    // A twentieth of a second: fades of 0.1 s and 0.3 s take a few frames.
    static constexpr double kUiStep = 0.05;

    void SetUp() override {
        CoreTest::SetUp();
        backend->SetStep(kUiStep);
        static const bool registered = [] {
            engine::ComponentRegistry::RegisterEngineTypes();
            RegisterFrameworkArea();
            return true;
        }();
        (void)registered;
        ConfigManager::Instance()->LoadConfig();
        screens = UIManager::Instance();
        MakeMain();
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->SetSize({1080, 1920});
        root->AddComponent<engine::Canvas>();
        int order = 0;
        for (const char* name : {"BottomCanvas", "MiddleCanvas", "TopCanvas"}) {
            engine::GameObject* layer = engine::GameObject::Create(name, root);
            layer->SetSize({1080, 1920});
            auto* canvas = layer->AddComponent<engine::Canvas>();
            canvas->sortingOrder = order;
            canvas->overrideSorting = true;
            order += 10;
        }
        engine::GameObject::Create("UICamera", root);
        loop->beforeFrame = [] { Scheduler::Instance().Tick(); };
        screens->Initialize();
    }

    // Runs frames for about the given seconds of game time.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kUiStep + 0.5)); }

    // A tap on a scene object's centre: press and release on frames of their own.
    void Tap(const engine::GameObject* target) {
        const engine::Vec3 at = target->position();
        backend->PointerDown(at.x, at.y);
        backend->PointerUp(at.x, at.y);
        Frames(2);
    }

    UIManager* screens = nullptr;
};
