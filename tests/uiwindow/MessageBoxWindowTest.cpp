// The message box and the toast over the running game in a real window: opened through the hint manager,
// answered with real pointer events, and read back from the drawn frame.
#include <memory>

#include "core/GameRandom.h"
#include "core/GameScene.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GlobalConst.h"
#include "tests/sdl/SdlTestSupport.h"
#include "ui/HintManager.h"
#include "ui/UIManager.h"

namespace {

using sdltest::Picture;
using sdltest::Rgb;

class MessageBoxWindowTest : public sdltest::SdlTest {
protected:
    void SetUp() override {
        SdlTest::SetUp();
        if (IsSkipped()) return;
        static const bool registered = [] {
            GameScene::RegisterComponents();
            return true;
        }();
        (void)registered;
        engine::Debug::SetEchoToStderr(false, false);
        mData = std::filesystem::temp_directory_path() / ("orvane-uiwindow-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mData);
        std::filesystem::create_directories(mData);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mData));
        engine::PlayerPrefs::Store().Open(mData / "prefs.sqlite");
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        GameRandom::Seed(7);
        Open(540, 960);
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        GameScene::Build({});
        Frames(60);
    }
    void TearDown() override {
        mEngine.reset();
        engine::EventSystem::Instance().Reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Store().Close();
        SdlTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mData, ec);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            mEngine->Frame();
            SDL_Delay(16);
        }
    }

    // A tap as the window reports it: press, then release a few frames later, at a canvas point.
    void Tap(engine::Vec2 world) {
        engine::InputEvent down{engine::InputEvent::Type::PointerDown};
        down.position = engine::Camera::WorldToScreenPoint(world);
        engine::Input::Handle(down);
        Frames(3);
        engine::InputEvent up{engine::InputEvent::Type::PointerUp};
        up.position = down.position;
        engine::Input::Handle(up);
        Frames(1);
    }

    static engine::Vec2 Centre(const char* screen, const char* path) {
        const engine::Vec3 p = UIManager::Instance()->View(screen)->FindChild(path)->position();
        return {p.x, p.y};
    }
    static Rgb Around(const Picture& frame, engine::Vec2 world, int half = 4) {
        const SDL_Point p = sdltest::PixelOf(world);
        return frame.Mean(p.x - half, p.y - half, 2 * half, 2 * half);
    }
    static int Brightness(Rgb c) { return (c[0] + c[1] + c[2]) / 3; }

    std::unique_ptr<engine::Engine> mEngine;
    std::filesystem::path mData;
};

}  // namespace

TEST_F(MessageBoxWindowTest, TheBoxDimsTheGameItsButtonAnswersAndTheToastReadsOnTheBoard) {
    // Below the board right of the props, on the bare screen background; the panel's face left of its text well.
    const engine::Vec2 corner{470, -700}, panelFace{-415, 0};
    const Picture before = Render();
    ASSERT_FALSE(before.empty());

    int answered = 0;
    HintManager::Instance()->ShowMessageBox(MessageBoxType::YesAndNo, 4, 203, [&] {
        ++answered;
        HintManager::Instance()->ShowHint("已重新连接");
    }, nullptr, 1, 2);
    Frames(30);
    const Picture boxed = Render();
    EXPECT_LT(Brightness(Around(boxed, corner)), Brightness(Around(before, corner)) - 60) << "the game is dimmed";
    EXPECT_GE(Brightness(Around(boxed, panelFace)), 235) << "the panel is white";
    const Rgb sure = Around(boxed, Centre("HintMessageBoxUI", "Root/Sure") + engine::Vec2{-130, 0});
    EXPECT_GT(sure[1], sure[0] + 40) << "the confirm button is green";

    Tap(Centre("HintMessageBoxUI", "Root/Sure"));
    EXPECT_EQ(answered, 1);
    Frames(30);
    const Picture after = Render();
    EXPECT_LE(sdltest::Distance(Around(after, corner), Around(before, corner)), 8) << "the box and its dimming are gone";
    EXPECT_FALSE(UIManager::Instance()->View("HintMessageBoxUI")->activeSelf());
    // The toast line sits across the middle of the board; its dark glass lets nothing light through.
    for (float x : {-400.0f, 400.0f}) EXPECT_LE(Brightness(Around(after, {x, 0})), 80) << "toast glass at x " << x;
}
