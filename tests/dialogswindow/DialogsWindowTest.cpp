// The game-over screen and the dialogs drawn by the SDL back end over the real game, and read back from
// the frame. Set ORVANE_SHOTS to a folder to keep the frames for a look.
#include <cstdlib>
#include <memory>

#include "board/GameDrawManager.h"
#include "board/LevelTile.h"
#include "core/IObserver.h"
#include "core/MessageCenter.h"
#include "core/MessageID.h"
#include "rules/GameLogic.h"
#include "tests/support/GameOverWatch.h"
#include "tests/support/WindowFixture.h"
#include "ui/GameLanguage.h"
#include "ui/UIManager.h"

namespace {

class DialogsWindowTest : public WindowTest {
protected:
    void TearDown() override {
        if (mEngine) MessageCenter::Instance()->RemoveObserver(&gameOver);
        WindowTest::TearDown();
    }

    // Starts the game with the SDK stand-in's switches ("{}" for its defaults: ads on, videos ready).
    void Start(const std::string& sdkSettings) {
        StartGame(60, sdkSettings);
        MessageCenter::Instance()->RegisterObserver(&gameOver);
    }

    // A full board in which no two neighbours are equal, so nothing merges, on the first cells of the board.
    static std::vector<BoardDriver::Block> NoMerges(int cells) {
        std::vector<BoardDriver::Block> blocks;
        for (int i = 0; i < cells; ++i) blocks.push_back({i, 6 + (i % 5 + 2 * (i / 5)) % 5});
        return blocks;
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

    // Draws the frame and reads it back; kept under $ORVANE_SHOTS when that is set.
    Picture Shot(const std::string& name) {
        mBackend->Present();
        const char* keep = std::getenv("ORVANE_SHOTS");
        const std::filesystem::path file = (keep ? std::filesystem::path(keep) : mFolder) / (name + ".png");
        EXPECT_TRUE(mBackend->SaveScreenshot(file));
        return Picture::Load(file);
    }

    GameOverWatch gameOver;
};

TEST_F(DialogsWindowTest, AGamePlayedToItsEndShowsTheResultAndPlayDealsANewBoard) {
    Start(R"({"includeAD": false})");
    // No two equal neighbours, so nothing merges; one hole in the corner and a lone block that can move into it.
    Deal(NoMerges(24));
    const Picture playing = Shot("dialogs-before-game-over");
    const engine::Vec2 beside{440, -880};

    // The last move: the opponent's piece fills the emptied corner and no move is left.
    DragTo(0, 24);
    for (int frame = 0; frame < 600 && !gameOver.over; ++frame) Frames(1);
    ASSERT_TRUE(gameOver.over) << "the game ended";
    OpenGameOver();
    Frames(40);
    const Picture over = Shot("dialogs-game-over-ads-off");
    EXPECT_LT(Brightness(Around(over, beside, 5)), Brightness(Around(playing, beside, 5)) - 60) << "the board is dimmed";
    EXPECT_GT(Brightness(Around(over, At("GameOverUI", "Root/CenterPosition") + engine::Vec2{-380, 0}, 5)), 220)
        << "the result card is drawn";
    const engine::Vec2 play = At("GameOverUI", "Root/GridPlay/play");
    const Rgb playFace = Around(over, play + engine::Vec2{-240, 0}, 5);
    EXPECT_GT(playFace[0], 200) << "the orange Play button";
    EXPECT_LT(playFace[2], 120);

    Tap(play);
    Frames(60);
    const Picture next = Shot("dialogs-new-board");
    EXPECT_GT(Brightness(Around(next, beside, 5)), Brightness(Around(over, beside, 5)) + 60) << "the screen has gone";
    int blocks = 0;
    for (int cell = 0; cell < 25; ++cell) {
        const BlockInfo* info = GameDrawManager::Instance()->mapList[cell]->info();
        if (!info) continue;
        ++blocks;
        EXPECT_LE(sdltest::Distance(Around(next, FacePoint(CellCenter(cell)), 5), FaceColour(info->mLevel)), 14) << "cell " << cell;
    }
    EXPECT_GE(blocks, 4);
    EXPECT_LE(blocks, 7);
    EXPECT_EQ(GameLogic::Instance()->mGameState(), GamePlayState::Playing);
}

TEST_F(DialogsWindowTest, TheReviveOfferDrawsItsRingAndLaterTheSkipButton) {
    Start("{}");
    Deal(NoMerges(25));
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
    const Rgb start = Around(offer, ring + rightOfTop, 5), startBottom = Around(offer, ring + bottom, 5);
    EXPECT_GT(start[1], start[0] + 60) << "green just right of the top";
    if (share > 0.55f) {
        EXPECT_GT(startBottom[1], startBottom[0] + 60) << "green at the bottom with " << share << " left";
    }
    const Rgb button = Around(offer, At("GameOverUI", "Root/continue") + engine::Vec2{-270, 0}, 5);
    EXPECT_GT(button[1], button[0] + 60) << "the green revive button";
    // The window's clock is real time: wait for the last three seconds rather than count frames.
    engine::GameObject* skipButton = UIManager::Instance()->View("GameOverUI")->FindChild("Root/Skip");
    for (int frame = 0; frame < 400 && !skipButton->activeInHierarchy(); ++frame) Frames(1);
    ASSERT_TRUE(skipButton->activeInHierarchy());
    Frames(3);
    const float late = RingShare();
    const Picture skip = Shot("dialogs-revive-skip");
    const Rgb emptied = Around(skip, ring + left, 5), kept = Around(skip, ring + rightOfTop, 5);
    EXPECT_LT(late, 0.7f);
    EXPECT_LT(emptied[1], emptied[0] + 30) << "the left side of the ring is empty with " << late << " left";
    if (late > 0.1f) {
        EXPECT_GT(kept[1], kept[0] + 60) << "the sweep's start is still green";
    }
    const Rgb grey = Around(skip, At("GameOverUI", "Root/Skip") + engine::Vec2{-150, 0}, 5);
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
