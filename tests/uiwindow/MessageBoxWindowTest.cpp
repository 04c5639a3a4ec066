// The message box and the toast over the running game in a real window: opened through the hint manager,
// answered with real pointer events, and read back from the drawn frame.
#include "tests/support/WindowFixture.h"
#include "ui/HintManager.h"
#include "ui/UIManager.h"

namespace {

class MessageBoxWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(60);
    }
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
    EXPECT_LT(Brightness(Around(boxed, corner, 4)), Brightness(Around(before, corner, 4)) - 60) << "the game is dimmed";
    EXPECT_GE(Brightness(Around(boxed, panelFace, 4)), 235) << "the panel is white";
    const Rgb sure = Around(boxed, At("HintMessageBoxUI", "Root/Sure") + engine::Vec2{-130, 0}, 4);
    EXPECT_GT(sure[1], sure[0] + 40) << "the confirm button is green";

    Tap(At("HintMessageBoxUI", "Root/Sure"));
    EXPECT_EQ(answered, 1);
    Frames(30);
    const Picture after = Render();
    EXPECT_LE(sdltest::Distance(Around(after, corner, 4), Around(before, corner, 4)), 8) << "the box and its dimming are gone";
    EXPECT_FALSE(UIManager::Instance()->View("HintMessageBoxUI")->activeSelf());
    // The toast line sits across the middle of the board; its dark glass lets nothing light through.
    for (float x : {-400.0f, 400.0f}) EXPECT_LE(Brightness(Around(after, {x, 0}, 4)), 80) << "toast glass at x " << x;
}
