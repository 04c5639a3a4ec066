// The game-over screen and the dialogs drawn by the SDL back end over the real game, and read back from
// the frame. Set ORVANE_SHOTS to a folder to keep the frames for a look.
#include <cstdlib>
#include <fstream>
#include <memory>

#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/GameRandom.h"
#include "core/GameScene.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/Input.h"
#include "engine/KeyValueStore.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "platform/DesktopJavaBridge.h"
#include "rules/GameLogic.h"
#include "rules/GlobalConst.h"
#include "tests/sdl/SdlTestSupport.h"
#include "ui/GameLanguage.h"
#include "ui/UIManager.h"

namespace {

using sdltest::Picture;
using sdltest::Rgb;

// Hears the rules end the game.
class GameOverWatch : public IObserver {
public:
    bool over = false;
    std::optional<std::vector<std::uint32_t>> NotificationRegister() override {
        return std::vector<std::uint32_t>{MessageID::GAME_OVER};
    }
    void NotificationHandle(std::uint32_t, const MessageContent&) override { over = true; }
};

class DialogsWindowTest : public sdltest::SdlTest {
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
        mData = std::filesystem::temp_directory_path() /
                ("orvane-dialogswindow-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(mData);
        std::filesystem::create_directories(mData);
        engine::PlayerPrefs::Store().Open(mData / "prefs.sqlite");
        engine::PlayerPrefs::SetInt(GlobalConst::PLAERPREFS_KEY_TUTORIALS, 1);
        GameRandom::Seed(7);
        Open(540, 960);
    }
    void TearDown() override {
        if (mEngine) MessageCenter::Instance()->RemoveObserver(&gameOver);
        engine::Tween::KillAll();
        mEngine.reset();
        engine::EventSystem::Instance().Reset();
        engine::Input::Reset();
        engine::PlayerPrefs::Store().Close();
        GameDrawManager::OnAnimation = 0;
        SdlTest::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(mData, ec);
    }

    // Starts the game with the SDK stand-in's switches ("{}" for its defaults: ads on, videos ready).
    void Start(const std::string& sdkSettings) {
        std::ofstream(mData / "sdk-settings.json") << sdkSettings;
        engine::Application::SetJavaBridge(std::make_unique<DesktopJavaBridge>(mData));
        mEngine = std::make_unique<engine::Engine>(*mBackend);
        GameScene::Build({});
        Frames(60);
        MessageCenter::Instance()->RegisterObserver(&gameOver);
    }

    // Replaces the board: the level of each cell by index, 0 for an empty cell.
    void Deal(const std::vector<int>& levels) {
        auto& cells = GameDrawManager::Instance()->mapList;
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            std::shared_ptr<BlockInfo> info;
            if (levels[i] > 0) {
                info = std::make_shared<BlockInfo>();
                info->mLevel = static_cast<std::uint8_t>(levels[i]);
            }
            cells[i]->SetBlockInfo(info, false);
        }
        Frames(10);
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
    void Tap(engine::Vec2 world) {
        Pointer(engine::InputEvent::Type::PointerDown, world);
        Frames(2);
        Pointer(engine::InputEvent::Type::PointerUp, world);
        Frames(2);
    }
    // Drags the block of one cell onto another, the finger below the lifted block as a player's is.
    void Drag(int from, int to) {
        const engine::Vec3 lift = GameBlockOperation::Instance()->offsetPos;
        const engine::Vec2 start = CellCenter(from), end{CellCenter(to).x - lift.x, CellCenter(to).y - lift.y};
        Pointer(engine::InputEvent::Type::PointerDown, start);
        Frames(2);
        for (int step = 1; step <= 12; ++step) {
            const float t = step / 12.0f;
            Pointer(engine::InputEvent::Type::PointerMove, {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t});
            Frames(1);
        }
        Pointer(engine::InputEvent::Type::PointerUp, end);
        Frames(2);
    }

    // The HUD's game-over animation opens the game-over screen; without that HUD the test opens it as the
    // animation would.
    void OpenGameOver() {
        for (int frame = 0; frame < 120 && !UIManager::Instance()->IsTheUIShowing("GameOverUI"); ++frame) Frames(1);
        UIManager::Instance()->ShowGameUI("GameOverUI");
    }

    // The share of the revive count-down still left, as its ring shows it.
    static float RingShare() {
        engine::GameObject* ring = UIManager::Instance()->View("GameOverUI")->FindChild("Root/continue/CountDown/CountDownImg");
        return ring->GetComponent<engine::Image>()->fillAmount;
    }

    static engine::Vec2 CellCenter(int index) {
        const engine::Vec3 p = GameDrawManager::Instance()->mapList[index]->gameObject()->position();
        return {p.x, p.y};
    }
    static engine::Vec2 At(const std::string& screen, const std::string& path) {
        const engine::Vec3 p = UIManager::Instance()->View(screen)->FindChild(path)->position();
        return {p.x, p.y};
    }
    static Rgb Around(const Picture& frame, engine::Vec2 world, int half = 5) {
        const SDL_Point p = sdltest::PixelOf(world);
        return frame.Mean(p.x - half, p.y - half, 2 * half, 2 * half);
    }
    static int Brightness(Rgb c) { return (c[0] + c[1] + c[2]) / 3; }
    static Rgb FaceColour(int level) { return Art("number_" + std::to_string(level)).Mean(28, 84, 12, 12); }

    // Draws the frame and reads it back; kept under $ORVANE_SHOTS when that is set.
    Picture Shot(const std::string& name) {
        mBackend->Present();
        const char* keep = std::getenv("ORVANE_SHOTS");
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : mFolder) / (name + ".png");
        EXPECT_TRUE(mBackend->SaveScreenshot(file));
        return Picture::Load(file);
    }

    std::unique_ptr<engine::Engine> mEngine;
    std::filesystem::path mData;
    GameOverWatch gameOver;
};

TEST_F(DialogsWindowTest, AGamePlayedToItsEndShowsTheResultAndPlayDealsANewBoard) {
    Start(R"({"includeAD": false})");
    // No two equal neighbours, so nothing merges; one hole in the corner and a lone block that can move into it.
    std::vector<int> levels(25);
    for (int i = 0; i < 25; ++i) levels[i] = 6 + (i % 5 + 2 * (i / 5)) % 5;
    levels[24] = 0;
    Deal(levels);
    const Picture playing = Shot("dialogs-before-game-over");
    const engine::Vec2 beside{440, -880};

    // The last move: the opponent's piece fills the emptied corner and no move is left.
    Drag(0, 24);
    for (int frame = 0; frame < 600 && !gameOver.over; ++frame) Frames(1);
    ASSERT_TRUE(gameOver.over) << "the game ended";
    OpenGameOver();
    Frames(40);
    const Picture over = Shot("dialogs-game-over-ads-off");
    EXPECT_LT(Brightness(Around(over, beside)), Brightness(Around(playing, beside)) - 60) << "the board is dimmed";
    EXPECT_GT(Brightness(Around(over, At("GameOverUI", "Root/CenterPosition") + engine::Vec2{-380, 0})), 220)
        << "the result card is drawn";
    const engine::Vec2 play = At("GameOverUI", "Root/GridPlay/play");
    const Rgb playFace = Around(over, play + engine::Vec2{-240, 0});
    EXPECT_GT(playFace[0], 200) << "the orange Play button";
    EXPECT_LT(playFace[2], 120);

    Tap(play);
    Frames(60);
    const Picture next = Shot("dialogs-new-board");
    EXPECT_GT(Brightness(Around(next, beside)), Brightness(Around(over, beside)) + 60) << "the screen has gone";
    int blocks = 0;
    for (int cell = 0; cell < 25; ++cell) {
        const BlockInfo* info = GameDrawManager::Instance()->mapList[cell]->info();
        if (!info) continue;
        ++blocks;
        const engine::Vec2 face{CellCenter(cell).x - (CellCenter(1).x - CellCenter(0).x) * 0.3f, CellCenter(cell).y};
        EXPECT_LE(sdltest::Distance(Around(next, face), FaceColour(info->mLevel)), 14) << "cell " << cell;
    }
    EXPECT_GE(blocks, 4);
    EXPECT_LE(blocks, 7);
    EXPECT_EQ(GameLogic::Instance()->mGameState(), GamePlayState::Playing);
}

TEST_F(DialogsWindowTest, TheReviveOfferDrawsItsRingAndLaterTheSkipButton) {
    Start("{}");
    std::vector<int> levels(25);
    for (int i = 0; i < 25; ++i) levels[i] = 6 + (i % 5 + 2 * (i / 5)) % 5;
    Deal(levels);
    GameLogic::Instance()->OnRoundMe();
    OpenGameOver();
    // The pop-in takes 0.3 s; the window's clock is real time, so the ring's share left is read, not assumed.
    Frames(25);
    const float share = RingShare();
    const Picture offer = Shot("dialogs-revive-offer");
    const engine::Vec2 ring = At("GameOverUI", "Root/continue/CountDown");
    // The ring sweeps clockwise from the top and shrinks back towards it: with more than half of the time
    // left it reaches round to the bottom; with less than half its left side is empty.
    const engine::Vec2 rightOfTop{32, 88}, bottom{0, -94}, left{-94, 0};
    const Rgb start = Around(offer, ring + rightOfTop), startBottom = Around(offer, ring + bottom);
    EXPECT_GT(start[1], start[0] + 60) << "green just right of the top";
    if (share > 0.55f) EXPECT_GT(startBottom[1], startBottom[0] + 60) << "green at the bottom with " << share << " left";
    const Rgb button = Around(offer, At("GameOverUI", "Root/continue") + engine::Vec2{-270, 0});
    EXPECT_GT(button[1], button[0] + 60) << "the green revive button";
    // The window's clock is real time: wait for the last three seconds rather than count frames.
    engine::GameObject* skipButton = UIManager::Instance()->View("GameOverUI")->FindChild("Root/Skip");
    for (int frame = 0; frame < 400 && !skipButton->activeInHierarchy(); ++frame) Frames(1);
    ASSERT_TRUE(skipButton->activeInHierarchy());
    Frames(3);
    const float late = RingShare();
    const Picture skip = Shot("dialogs-revive-skip");
    const Rgb emptied = Around(skip, ring + left), kept = Around(skip, ring + rightOfTop);
    EXPECT_LT(late, 0.7f);
    EXPECT_LT(emptied[1], emptied[0] + 30) << "the left side of the ring is empty with " << late << " left";
    if (late > 0.1f) EXPECT_GT(kept[1], kept[0] + 60) << "the sweep's start is still green";
    const Rgb grey = Around(skip, At("GameOverUI", "Root/Skip") + engine::Vec2{-150, 0});
    EXPECT_LE(sdltest::Distance(grey, {grey[0], grey[0], grey[0]}), 30) << "the grey Skip button";
}

TEST_F(DialogsWindowTest, EveryDialogIsDrawnInChineseAndInEnglish) {
    Start("{}");
    for (const char* language : {"zh", "en"}) {
        GameLanguage::Choose(*GameLanguage::FromName(language));
        for (const char* screen : {"GameSettingUI", "RateUI", "AboutUsUI", "AgeTipUI"}) {
            UIManager::Instance()->ShowGameUI(screen);
            Frames(40);
            const Picture frame = Shot(std::string("dialogs-") + screen + "-" + language);
            EXPECT_GT(Brightness(Around(frame, {-380, -250}, 8)), 215) << screen << ": its light card";
            EXPECT_LT(Brightness(Around(frame, {-200, 640}, 8)), 150) << screen << ": the dimmed game around it";
            UIManager::Instance()->CloseGameUI(screen);
            Frames(30);
        }
    }
}

}  // namespace
