// The real game in a hidden SDL window: its own data folder and store (the tutorial behind the player),
// the desktop SDK stand-in, the scene the application builds, pointer events as the window reports them,
// and the frame read back as a picture.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/BoardDriver.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/sdl/TtfTextMeasure.h"
#include "game/GameScene.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GlobalConst.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/support/GameComponents.h"
#include "ui/UIManager.h"

// A window of 540 x 960, a store and a seeded game random; the game itself starts with StartGame.
class WindowTest : public sdltest::SdlTest {
protected:
    using Picture = sdltest::Picture;
    using Rgb = sdltest::Rgb;

    void SetUp() override {
        SdlTest::SetUp();
        if (IsSkipped()) return;
        RegisterGameComponents();
        engine::Debug::SetEchoToStderr(false, false);
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        mData = std::filesystem::temp_directory_path() /
                ("orvane-window-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mData);
        std::filesystem::create_directories(mData);
        engine::PlayerPrefs::Store().Open(mData / "prefs.sqlite");
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        GameRandom::Seed(7);
        // Texts are fitted into their boxes as the game's window fits them.
        engine::TextFitter::SetMeasure(std::make_shared<engine::TtfTextMeasure>());
        Open(540, 960);
    }
    void TearDown() override {
        engine::TextFitter::SetMeasure(nullptr);
        mEngine.reset();
        engine::PlayerPrefs::Store().Close();
        engine::Application::SetJavaBridge(nullptr);
        SdlTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mData, ec);
    }

    // Starts the game in the window with the SDK stand-in's switches (empty for its defaults: ads on, videos
    // ready) and runs the given frames of start-up.
    void StartGame(int frames = 60, const std::string& sdkSettings = {}) {
        if (!sdkSettings.empty()) std::ofstream(mData / "sdk-settings.json") << sdkSettings;
        engine::Application::SetPersistentDataPath(mData);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mData));
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        GameScene::Build({});
        Frames(frames);
    }

    // Runs frames at about 60 a second, without the window's idle waits.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            mEngine->Frame();
            SDL_Delay(16);
        }
    }

    // Runs frames until the board is at rest and the player may move again.
    bool RunUntilPlayerTurn(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (BoardDriver::Settled()) return true;
        }
        return false;
    }

    // A finger's pointer event at a canvas point, as the window would report it.
    static void Pointer(engine::InputEvent::Type type, engine::Vec2 world) {
        engine::InputEvent event{type};
        event.touch = true;
        event.position = engine::Camera::WorldToScreenPoint(world);
        engine::Input::Handle(event);
    }
    // A tap: press, then release two frames later.
    void Tap(engine::Vec2 world) {
        Pointer(engine::InputEvent::Type::PointerDown, world);
        Frames(2);
        Pointer(engine::InputEvent::Type::PointerUp, world);
        Frames(2);
    }
    // Presses at start and carries the finger to end in ten steps, a frame each; the finger stays down.
    void Carry(engine::Vec2 start, engine::Vec2 end) {
        Pointer(engine::InputEvent::Type::PointerDown, start);
        Frames(2);
        for (int step = 1; step <= 10; ++step) {
            const float t = step / 10.0f;
            Pointer(engine::InputEvent::Type::PointerMove, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            Frames(1);
        }
    }
    // Drags the block of one cell so that it is released over another, as a finger would.
    void DragTo(int from, int to) {
        const engine::Vec3 release = BoardDriver::ReleasePoint(from, to);
        Carry(CellCenter(from), {release.x, release.y});
        Pointer(engine::InputEvent::Type::PointerUp, {release.x, release.y});
        Frames(2);
    }

    // Replaces the board with the given blocks (the other cells empty) and lets it draw them.
    void Deal(const std::vector<BoardDriver::Block>& blocks) {
        BoardDriver::Place(blocks);
        Frames(10);
    }

    static engine::Vec2 CellCenter(int index) {
        const engine::Vec3 p = BoardDriver::CellPosition(index);
        return {p.x, p.y};
    }
    static float CellPitch() { return CellCenter(1).x - CellCenter(0).x; }
    // Where a block shows its own colour: left of its number, at the cell's height.
    static engine::Vec2 FacePoint(engine::Vec2 cell) { return {cell.x - CellPitch() * 0.3f, cell.y}; }
    // The canvas point of a screen's child, by its path in the screen's template.
    static engine::Vec2 At(const std::string& screen, const std::string& path) {
        const engine::Vec3 p = UIManager::Instance()->View(screen)->FindChild(path)->position();
        return {p.x, p.y};
    }

    // The mean colour of a square of the frame around a canvas point, half its side in window pixels.
    static Rgb Around(const Picture& frame, engine::Vec2 world, int half) {
        const SDL_Point p = sdltest::PixelOf(world);
        return frame.Mean(p.x - half, p.y - half, 2 * half, 2 * half);
    }
    static int Brightness(Rgb c) { return (c[0] + c[1] + c[2]) / 3; }
    // A block face's own colour: left of the number, in the middle of the picture's height.
    static Rgb FaceColour(int level) { return Art("number_" + std::to_string(level)).Mean(28, 84, 12, 12); }

    std::unique_ptr<engine::Engine> mEngine;
    std::filesystem::path mData;
};
