// The HUD of a game in progress drawn in a real window: the score and best score, the trees, both props with
// their counts, the top buttons, and the praise that pops up over the board after a chain of merges.
#include <memory>

#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/GameScene.h"
#include "core/PlayerData.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "platform/DesktopJavaBridge.h"
#include "progression/GameTreeManager.h"
#include "rules/GlobalConst.h"
#include "tests/sdl/SdlTestSupport.h"
#include "ui/UIManager.h"

namespace {

using sdltest::Picture;
using sdltest::Rgb;

class HudWindowTest : public sdltest::SdlTest {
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
        mData = std::filesystem::temp_directory_path() / ("orvane-hud-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(mData);
        std::filesystem::create_directories(mData);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mData));
        engine::PlayerPrefs::Store().Open(mData / "prefs.sqlite");
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        engine::PlayerPrefs::SetInt(PlayerData::KEY_RECORD, 5280);
        GameRandom::Seed(7);
        Open(540, 960);
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        GameScene::Build({});
        Frames(90);  // start-up, the opening board and the HUD's entrance
    }
    void TearDown() override {
        mEngine.reset();
        engine::EventSystem::Instance().Reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Store().Close();
        std::filesystem::remove_all(mData);
        SdlTest::TearDown();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            mEngine->Frame();
            SDL_Delay(16);
        }
    }
    static void Pointer(engine::InputEvent::Type type, engine::Vec2 world) {
        engine::InputEvent event{type};
        event.position = engine::Camera::WorldToScreenPoint(world);
        engine::Input::Handle(event);
    }
    static engine::Vec2 CellCenter(int index) {
        const engine::Vec3 p = GameDrawManager::Instance()->mapList[index]->gameObject()->position();
        return {p.x, p.y};
    }
    static engine::Vec2 HudPoint(const std::string& path) {
        const engine::Vec3 p = UIManager::Instance()->View("EndlessGameUI")->FindChild(path)->position();
        return {p.x, p.y};
    }
    void Deal(const std::vector<std::pair<int, int>>& blocks) {
        auto& cells = GameDrawManager::Instance()->mapList;
        for (LevelTile* cell : cells) cell->SetBlockInfo(nullptr, false);
        for (auto [index, level] : blocks) {
            auto info = std::make_shared<BlockInfo>();
            info->mLevel = static_cast<std::uint8_t>(level);
            cells[index]->SetBlockInfo(info, false);
        }
        Frames(10);
    }
    // Drags the block on from to the cell to with the finger, as a player does.
    void Drag(int from, int to) {
        const engine::Vec2 start = CellCenter(from), end = {CellCenter(to).x, CellCenter(to).y - 60};
        Pointer(engine::InputEvent::Type::PointerDown, start);
        Frames(2);
        for (int step = 1; step <= 8; ++step) {
            const float t = step / 8.0f;
            Pointer(engine::InputEvent::Type::PointerMove, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            Frames(1);
        }
        Pointer(engine::InputEvent::Type::PointerUp, end);
    }
    // The mean colour of a square of the frame around a canvas point, its half side in canvas units.
    static Rgb Around(const Picture& frame, engine::Vec2 world, float half) {
        const SDL_Point p = sdltest::PixelOf(world);
        const int pixels = std::max(1, static_cast<int>(half * engine::Camera::scale()));
        return frame.Mean(p.x - pixels, p.y - pixels, 2 * pixels, 2 * pixels);
    }

    std::unique_ptr<engine::Engine> mEngine;
    std::filesystem::path mData;
};

TEST_F(HudWindowTest, AGameInProgressShowsTheHudAndPraisesAChainOverTheBoard) {
    PlayerData::Instance()->OnSetScore(3460);
    if (GameTreeManager::Instance()->UpdateTreeNum) GameTreeManager::Instance()->UpdateTreeNum(23);
    // A 1 dropped between two 1s makes a 2 beside two 2s: a chain of two merges.
    Deal({{0, 1}, {1, 1}, {3, 2}, {4, 2}, {21, 1}, {8, 3}, {13, 4}, {17, 2}, {18, 5}, {24, 1}});
    Drag(21, 2);
    // The flight, both merges, and the praise growing to full size; the window's clock is real time, so the
    // frames are counted by what they show.
    engine::GameObject* view = UIManager::Instance()->View("EndlessGameUI");
    engine::GameObject* praise = nullptr;
    for (int frame = 0; frame < 600 && !(praise && praise->localScale().x > 0.98f); ++frame) {
        Frames(1);
        praise = view->FindChild("ComboItem/Root");
    }
    ASSERT_NE(praise, nullptr) << "a chain of merges brings the praise";
    const Picture shown = Render();
    ASSERT_FALSE(shown.empty());
    std::vector<std::pair<std::string, engine::Vec2>> places;
    for (const char* path : {"TopLeft/Record/Crown", "TopLeft/Record/RecordScore", "Center/CurScore/CurScore",
                             "TopRight/Setting", "TopRight/Share", "TopRight/Rate", "GameProp/CenterSize/Tree/Icon",
                             "GameProp/CenterSize/Tree/TreeNum", "GameProp/CenterSize/PropBtn/Number/PropNumber/bg",
                             "GameProp/CenterSize/PropBtn/Direction/PropDirection/bg",
                             "GameProp/CenterSize/PropBtn/Number/PropNumber/NumberAble",
                             "GameProp/CenterSize/PropBtn/Direction/PropDirection/DirectionAble"})
        places.emplace_back(path, HudPoint(path));
    const engine::Vec3 praiseAt = praise->position();

    // The same frame without the HUD: where the HUD draws, the picture changes.
    view->SetActive(false);
    Frames(1);
    const Picture bare = Render();
    int covered = 0;
    for (float dx = -240; dx <= 240; dx += 16)
        covered += sdltest::Distance(Around(shown, {praiseAt.x + dx, praiseAt.y}, 4), Around(bare, {praiseAt.x + dx, praiseAt.y}, 4)) > 40;
    EXPECT_GT(covered, 8) << "the praise word is drawn across the top of the board";
    for (const auto& [path, at] : places)
        EXPECT_GT(sdltest::Distance(Around(shown, at, 24), Around(bare, at, 24)), 12) << path << " is drawn where it stands";
}

}  // namespace
