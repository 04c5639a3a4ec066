// The desktop's SDK stand-in in a real window: the rewarded video covers the game with its count-down,
// and a capture of the window is the window's own picture, which a share saves as a PNG.
#include <cstdlib>
#include <memory>

#include "engine/Text.h"
#include "engine/Time.h"
#include "platform/GameADManager.h"
#include "platform/NativeShare.h"
#include "platform/ScreenShotTool.h"
#include "tests/support/WindowFixture.h"
#include "ui/UIManager.h"

namespace {

// Runs the platform services against the game in a real window and checks them twice, by the scene
// objects they create and by the pixels of the drawn frame. Ads appear as overlays under the top
// canvas and are looked up by path, so a null result stands for an ad that is not up. The window's
// clock is real time, so tests wait on elapsed time or run a generous number of frames. Pictures
// are taken once the overlay has had time to appear.
class PlatformWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp returns from that function alone. Without this line the
        // game would be started in a test that is already skipped.
        if (IsSkipped()) return;
        StartGame(60, R"({"rewardVideo": {"seconds": 5}})");
    }
};

}  // namespace

TEST_F(PlatformWindowTest, TheRewardedVideoCoversTheGameWithItsCountDown) {
    const Picture before = Render();
    GameADManager* ads = GameADManager::instance();
    std::vector<std::string> watched;
    // The vector is declared before the subscription whose callback writes to it, so it is
    // destroyed after it.
    const Subscription sub = ads->eventAwardVideoCallBack.Add([&](const std::string& p) { watched.push_back(p); });
    ads->PlayAwardVideo(AwardAdType::propnumber);
    const double asked = engine::Time::unscaledTime();
    while (engine::Time::unscaledTime() - asked < 1.2) Frames(1);
    // This is the second picture of the test, which is why the copy below takes frame1.png;
    // numbering starts at 0. Another Render before this one would shift the name.
    const Picture frame = Render();
    // Kept in the temporary folder for a look at what a player sees.
    std::filesystem::copy_file(mFolder / "frame1.png", std::filesystem::temp_directory_path() / "orvane-platform-video.png",
                               std::filesystem::copy_options::overwrite_existing);
    engine::GameObject* overlay = engine::GameObject::Find("/UIRoot/TopCanvas/SdkRewardVideo");
    ASSERT_NE(overlay, nullptr);
    // A little over a second of real time has gone: the count-down has moved on from 5.
    const int left = std::stoi(overlay->FindChild("CountDown/Txt_Seconds")->GetComponent<engine::Text>()->text);
    // At least 1.2 of the 5 seconds are gone, leaving up to 3.8. The range accepts 4 or 3,
    // whichever way the display rounds and with some delay in drawing.
    EXPECT_GE(left, 3);
    EXPECT_LE(left, 4);

    // The board's panel is covered by the dark overlay, the play button sits on the stage,
    // the count-down ring is drawn in the top-right corner.
    EXPECT_LT(Around(frame, {0, -700}, 4)[0], 40) << "the game below is dimmed";
    EXPECT_GT(Around(before, {0, -700}, 4)[0], 150);
    EXPECT_GT(Around(frame, {0, 80}, 2)[0], 220) << "the white play triangle";
    // The sample lies 62 units right of x 430, on the ring's line and not inside it. High red and
    // green with low blue make it yellow.
    const Rgb ring = Around(frame, {430 + 62, 840}, 1);
    EXPECT_GT(ring[0], 200);
    EXPECT_GT(ring[1], 150);
    EXPECT_LT(ring[2], 120);

    while (watched.empty() && engine::Time::unscaledTime() - asked < 15) Frames(1);
    // The wait above also ends after 15 seconds, so a video that never reports fails the checks
    // instead of hanging the test.
    EXPECT_GE(engine::Time::unscaledTime() - asked, 5.0) << "not before the five seconds";
    Frames(2);
    EXPECT_EQ(watched, std::vector<std::string>{"propnumber"});
    EXPECT_EQ(engine::GameObject::Find("/UIRoot/TopCanvas/SdkRewardVideo"), nullptr);
}

TEST_F(PlatformWindowTest, ACaptureIsTheWindowsPictureAndAShareSavesItAsAPng) {
    int width = 0, height = 0;
    mBackend->OutputSize(width, height);
    std::shared_ptr<const ScreenPicture> captured;
    int answers = 0;
    ScreenShotTool::Instance()->TakeScreenShot([&](std::shared_ptr<const ScreenPicture> pic) {
        captured = pic;
        ++answers;
    });
    Frames(3);
    ASSERT_EQ(answers, 1);
    ASSERT_NE(captured, nullptr);
    EXPECT_EQ(captured->width, width);
    EXPECT_EQ(captured->height, height);
    const Picture drawn = Render();
    for (const engine::Vec2 at : {engine::Vec2{0, 0}, engine::Vec2{-300, 700}, engine::Vec2{200, -600}}) {
        const SDL_Point p = sdltest::PixelOf(at);
        // Pixels are three bytes each, row after row with no padding. At a width of 540, pixel
        // (270, 480) starts at (480 * 540 + 270) * 3 = 778410.
        const std::size_t i = (static_cast<std::size_t>(p.y) * captured->width + p.x) * 3;
        const Rgb read{captured->rgb[i], captured->rgb[i + 1], captured->rgb[i + 2]};
        EXPECT_LE(sdltest::Distance(read, drawn.At(p.x, p.y)), 2);
    }

    const auto folder = mData / "Pictures";
    std::filesystem::create_directories(folder);
    // Points the pictures folder into the test's own data, so the share writes there and the
    // folder holds nothing but its file. The variable belongs to the whole process and is removed
    // right after the call.
    setenv("XDG_PICTURES_DIR", folder.c_str(), 1);
    EXPECT_TRUE(NativeShare::Share(captured, "Orvane Match: 120 points"));
    unsetenv("XDG_PICTURES_DIR");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    const Picture saved = Picture::Load(files[0]);
    EXPECT_EQ(saved.width, width);
    EXPECT_EQ(saved.height, height);
    const SDL_Point centre = sdltest::PixelOf({0, 0});
    EXPECT_LE(sdltest::Distance(saved.At(centre.x, centre.y), drawn.At(centre.x, centre.y)), 2);
}

TEST_F(PlatformWindowTest, TheNativeAdFillsTheFrameTheSettingsDialogLeavesForIt) {
    UIManager::Instance()->ShowGameUI("GameSettingUI");
    Frames(60);
    const Picture frame = Render();
    std::filesystem::copy_file(mFolder / "frame0.png", std::filesystem::temp_directory_path() / "orvane-platform-native.png",
                               std::filesystem::copy_options::overwrite_existing);
    engine::GameObject* card = engine::GameObject::Find("/UIRoot/TopCanvas/SdkNative");
    engine::GameObject* room = engine::GameObject::Find("/UIRoot/MiddleCanvas/GameSettingUI/Root/Content/adsize");
    ASSERT_NE(card, nullptr);
    ASSERT_NE(room, nullptr);
    // Within the rounding of whole window pixels (two canvas units each).
    EXPECT_NEAR(card->position().x, room->position().x, 3);
    EXPECT_NEAR(card->position().y, room->position().y, 3);
    // The room is nested in the dialog, so its own size is multiplied by the scale of its parents
    // before it is compared with the card on another canvas.
    EXPECT_NEAR(card->size().x, room->size().x * room->lossyScale().x, 5);
    EXPECT_NEAR(card->size().y, room->size().y * room->lossyScale().y, 5);
    // Position is the card's centre and its edges are at half its size, so 0.42 and 0.38 fall just
    // inside the lower right corner. For a card of 400 x 300 that is 168 right and 114 down.
    const engine::Vec2 corner{card->position().x + card->size().x * 0.42f, card->position().y - card->size().y * 0.38f};
    EXPECT_GT(Around(frame, corner, 2)[0], 240) << "the white card is drawn";
    UIManager::Instance()->CloseGameUI("GameSettingUI");
    Frames(40);
    EXPECT_EQ(engine::GameObject::Find("/UIRoot/TopCanvas/SdkNative"), nullptr) << "closing the dialog takes the ad away";
}

TEST_F(PlatformWindowTest, AnInterstitialCoversTheGameUntilItsCloseButtonIsClicked) {
    GameADManager::instance()->ShowInterstitialVideoAd("failed");
    Frames(20);
    engine::GameObject* close = engine::GameObject::Find("/UIRoot/TopCanvas/SdkInterstitial/Close");
    EXPECT_EQ(close, nullptr) << "an interstitial video cannot be closed during its count-down";
    // With the 20 frames before, this makes 350, about 5.8 seconds at sixty frames a second. The
    // button is looked up again afterwards because it did not exist at the first look.
    Frames(330);  // past five seconds
    const Picture frame = Render();
    std::filesystem::copy_file(mFolder / "frame0.png", std::filesystem::temp_directory_path() / "orvane-platform-interstitial.png",
                               std::filesystem::copy_options::overwrite_existing);
    close = engine::GameObject::Find("/UIRoot/TopCanvas/SdkInterstitial/Close");
    ASSERT_NE(close, nullptr);
    const Rgb star = Around(frame, {0, 40}, 2);
    EXPECT_GT(star[0], 200) << "the poster's yellow star";
    EXPECT_LT(star[2], 140);
    // A click on the close button, through the window's pointer input.
    Tap({close->position().x, close->position().y});
    EXPECT_EQ(engine::GameObject::Find("/UIRoot/TopCanvas/SdkInterstitial"), nullptr);
}
