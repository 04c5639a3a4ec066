// The real game in a window: a known board dealt into the running scene, drawn by the SDL back end
// and read back from the PNG.
#include <memory>

#include "board/BlockTile.h"
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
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
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"
#include "tests/sdl/SdlTestSupport.h"
#include "tests/support/BoardDriver.h"
#include "tests/support/BoardViewCheck.h"

namespace {

using sdltest::Picture;
using sdltest::Rgb;

class GameWindowTest : public sdltest::SdlTest {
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
        const auto data = std::filesystem::temp_directory_path() / ("orvane-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(data));
        engine::PlayerPrefs::Store().Open(data / "prefs.sqlite");
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        GameRandom::Seed(7);
        Open(540, 960);
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        GameScene::Build({});
        Frames(60);  // start-up and the opening board
    }
    void TearDown() override {
        mEngine.reset();
        engine::PlayerPrefs::Store().Close();
        SdlTest::TearDown();
    }

    // Replaces the board with the given records (level, link bits) by cell; empty cells stay empty.
    void Deal(const std::vector<std::tuple<int, int, int>>& blocks) {
        auto& cells = GameDrawManager::Instance()->mapList;
        for (LevelTile* cell : cells) cell->SetBlockInfo(nullptr, false);
        for (auto [index, level, dir] : blocks) {
            auto info = std::make_shared<BlockInfo>();
            info->mLevel = static_cast<std::uint8_t>(level);
            info->mDir = dir;
            cells[index]->SetBlockInfo(info, false);
        }
        Frames(10);
    }

    // Runs frames at about 60 a second, without the window's idle waits.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            mEngine->Frame();
            SDL_Delay(16);
        }
    }

    // A pointer event as the window would report it.
    static void Pointer(engine::InputEvent::Type type, engine::Vec2 world) {
        engine::InputEvent event{type};
        event.position = engine::Camera::WorldToScreenPoint(world);
        engine::Input::Handle(event);
    }

    static engine::Vec2 CellCenter(int index) {
        const engine::Vec3 p = GameDrawManager::Instance()->mapList[index]->gameObject()->position();
        return {p.x, p.y};
    }
    static float CellPitch() { return CellCenter(1).x - CellCenter(0).x; }

    // Drags the block of one cell so that it is released over another, as a finger would, in ten steps.
    void DragTo(int from, int to) {
        const engine::Vec3 release = BoardDriver::ReleasePoint(from, to);
        const engine::Vec2 start = CellCenter(from), end{release.x, release.y};
        Pointer(engine::InputEvent::Type::PointerDown, start);
        Frames(2);
        for (int step = 1; step <= 10; ++step) {
            const float t = step / 10.0f;
            Pointer(engine::InputEvent::Type::PointerMove, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            Frames(1);
        }
        Pointer(engine::InputEvent::Type::PointerUp, end);
        Frames(1);
    }

    // Runs frames until the player may move again.
    bool RunUntilPlayerTurn(int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (GameDrawManager::OnAnimation == 0 && GameLogic::Instance()->isCanInput() && !GameBlockOperation::Instance()->levelTileMove)
                return true;
        }
        return false;
    }

    // The mean colour of a small box of the frame around a canvas point.
    static Rgb Around(const Picture& frame, engine::Vec2 world, int half = 6) {
        const SDL_Point p = sdltest::PixelOf(world);
        return frame.Mean(p.x - half, p.y - half, 2 * half, 2 * half);
    }
    // A block face's own colour: left of the number, in the middle of the picture's height.
    static Rgb FaceColour(int level) { return Art("number_" + std::to_string(level)).Mean(28, 84, 12, 12); }
    static engine::Vec2 FacePoint(engine::Vec2 cell) { return {cell.x - CellPitch() * 0.3f, cell.y}; }

    std::unique_ptr<engine::Engine> mEngine;
};

TEST_F(GameWindowTest, CellsShowTheirLevelsTheArmJoinsThePairAndTheDraggedPieceIsOnTop) {
    // Cells 0 and 1 a linked pair (Right on 0, Left on 1); 10 and 11 neighbours without a link.
    Deal({{0, 1, 8}, {1, 2, 4}, {10, 3, 0}, {11, 4, 0}, {22, 1, 0}});
    Picture frame = Render();
    ASSERT_FALSE(frame.empty());
    for (auto [index, level] : {std::pair{0, 1}, {1, 2}, {10, 3}, {11, 4}, {22, 1}})
        EXPECT_LE(sdltest::Distance(Around(frame, FacePoint(CellCenter(index))), FaceColour(level)), 12)
            << "cell " << index << " level " << level;

    // Between the linked pair the arm is drawn; between the unlinked neighbours it is not.
    const auto mid = [](engine::Vec2 a, engine::Vec2 b) { return engine::Vec2{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const Rgb linkedGap = Around(frame, mid(CellCenter(0), CellCenter(1)), 3);
    const Rgb plainGap = Around(frame, mid(CellCenter(10), CellCenter(11)), 3);
    EXPECT_GT(sdltest::Distance(linkedGap, plainGap), 30) << "the link arm fills the gap of the pair";

    // Lift the level-1 block of cell 22 and hold it over the level-3 block of cell 10 (the finger below it).
    const engine::Vec3 lift = GameBlockOperation::Instance()->Lift(false);
    const engine::Vec2 from = CellCenter(22), over = CellCenter(10), finger{over.x - lift.x, over.y - lift.y};
    Pointer(engine::InputEvent::Type::PointerDown, from);
    Frames(2);
    for (int step = 1; step <= 10; ++step) {
        const float t = step / 10.0f;
        Pointer(engine::InputEvent::Type::PointerMove, {from.x + (finger.x - from.x) * t, from.y + (finger.y - from.y) * t});
        Frames(1);
    }
    Frames(30);
    frame = Render();
    const Rgb underFinger = Around(frame, FacePoint(over));
    EXPECT_LT(sdltest::Distance(underFinger, FaceColour(1)), sdltest::Distance(underFinger, FaceColour(3)))
        << "the dragged level-1 piece is drawn above the level-3 block beneath it";
}

TEST_F(GameWindowTest, BlocksDroppedAfterAMergeAreDrawn) {
    // The merge's flying copies go back to the pool shrunk and clear; the blocks dropped next are drawn whole.
    Deal({{0, 2, 0}, {1, 2, 0}, {10, 2, 0}, {20, 1, 0}, {24, 3, 0}});
    EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{});
    DragTo(10, 2);
    ASSERT_TRUE(RunUntilPlayerTurn());
    EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the merge";
    for (auto [from, level] : {std::pair{20, 1}, {24, 3}}) {
        const int to = GameDrawManager::Instance()->GetNullTile().front()->mIndex();
        DragTo(from, to);
        ASSERT_TRUE(RunUntilPlayerTurn());
        ASSERT_NE(GameDrawManager::Instance()->mapList[to]->info(), nullptr) << "the drop of cell " << from << " landed";
        EXPECT_EQ(boardcheck::ViewFaults(), std::vector<std::string>{}) << "after the drop from cell " << from;
        const Picture frame = Render();
        EXPECT_LE(sdltest::Distance(Around(frame, FacePoint(CellCenter(to))), FaceColour(level)), 12)
            << "the level-" << level << " block dropped on cell " << to << " is drawn";
    }
}

}  // namespace
