// The planet drawn by the SDL back end after "play again", through the stand-in interstitial that follows it,
// at the pace of a window left alone (frames far enough apart for the cached layer and the changed rectangles
// to take part): its crown as bright as in a fresh game, and the window's pixels those of the frame drawn whole.
#include <SDL.h>

#include <vector>

#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "core/PlayerData.h"
#include "progression/GameTreeManager.h"
#include "tests/support/GameOverWatch.h"
#include "tests/support/WindowFixture.h"
#include "ui/UIManager.h"

namespace {

class PlanetWindowTest : public WindowTest {
protected:
    void TearDown() override {
        if (mEngine) MessageCenter::Instance()->RemoveObserver(&gameOver);
        WindowTest::TearDown();
    }
    // Frames as a window left alone draws them: each one calm, long after the last.
    void CalmFrames(int count) {
        for (int i = 0; i < count; ++i) {
            mEngine->Frame();
            SDL_Delay(150);
        }
    }
    // Pixels of the window that differ from the same scene drawn whole (as after the window lost its pixels).
    int StaleFromWhole() {
        const auto shown = Window();
        return Differences(shown, Whole());
    }
    // The crown's brightness: the middle of the planet's top, above the board, as the window shows it.
    int CrownBrightness() {
        mBackend->Present();
        const std::filesystem::path file = mFolder / "planet.png";
        EXPECT_TRUE(mBackend->SaveScreenshot(file));
        const engine::GameObject* planet = GameTreeManager::Instance()->transPlanet.get();
        const engine::Vec3 centre = planet->position();
        return Brightness(Around(Picture::Load(file), {centre.x, centre.y + planet->size().y * 0.5f - 50}, 12));
    }
    void PressOn(engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(target->activeInHierarchy()) << target->name();
        const engine::Vec3 at = target->position();
        Tap({at.x, at.y});
    }
    void PressOnScreen(const char* path) { PressOn(UIManager::Instance()->View("GameOverUI")->FindChild(path)); }

    GameOverWatch gameOver;
};

TEST_F(PlanetWindowTest, AfterPlayAgainAndItsInterstitialThePlanetShowsAsInAFreshGame) {
    StartGame(60, R"({"interstitialVideo": {"seconds": 0.5}})");
    MessageCenter::Instance()->RegisterObserver(&gameOver);
    CalmFrames(14);
    const int fresh = CrownBrightness();
    EXPECT_EQ(StaleFromWhole(), 0);

    // A grown planet with trees, then a board without a move left but one.
    for (int i = 0; i < 5; ++i) GameTreeManager::Instance()->CreatePlant(BlcokType::Common);
    PlayerData::Instance()->OnSetScore(3000);
    std::vector<BoardDriver::Block> blocks;
    for (int i = 0; i < 24; ++i) blocks.push_back({i, 6 + (i % 5 + 2 * (i / 5)) % 5});
    Deal(blocks);
    DragTo(0, 24);
    for (int frame = 0; frame < 600 && !gameOver.over; ++frame) Frames(1);
    ASSERT_TRUE(gameOver.over);
    for (int frame = 0; frame < 120 && !UIManager::Instance()->IsTheUIShowing("GameOverUI"); ++frame) Frames(1);
    ASSERT_TRUE(UIManager::Instance()->IsTheUIShowing("GameOverUI"));
    // The revive offer is let go, the screen settles into the cached layer, then Play.
    CalmFrames(14);
    PressOnScreen("Root/Skip");
    PressOnScreen("Root/GridPlay/play");
    CalmFrames(8);
    engine::GameObject* interstitial = engine::GameObject::Find("SdkInterstitial");
    ASSERT_NE(interstitial, nullptr) << "play again is followed by an interstitial";
    PressOn(interstitial->FindChild("Close"));
    ASSERT_EQ(engine::GameObject::Find("SdkInterstitial"), nullptr);
    Frames(40);
    EXPECT_EQ(StaleFromWhole(), 0) << "just after";
    CalmFrames(14);
    EXPECT_EQ(StaleFromWhole(), 0) << "left alone";
    // The crown's pattern turns with the planet: a dimmed crown is far darker than that.
    EXPECT_GE(CrownBrightness(), fresh - 25) << "the crown is not left in shadow";
}

}  // namespace
