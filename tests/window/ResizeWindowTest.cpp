// The running game's window changes size: every frame after it, drawn only where it changed, must be the
// frame drawn whole, through merges and drops, whatever size the window took. (Full screen and a new display
// scale reach the drawing the same way, as a new window or output size.)
#include "board/GameBlockOperation.h"
#include "board/GameDrawManager.h"
#include "engine/sdl/SettledLayer.h"
#include "rules/GameLogic.h"
#include "tests/support/WindowFixture.h"

namespace {

class ResizeWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartGame(60);
    }

    // Long enough for what holds still to settle into the cached layer.
    void Settle() { Frames(static_cast<int>(engine::SettledLayer::kSettleSeconds * 60) + 20); }

    // The window's pixels now, and the same scene drawn whole (as after the window lost its pixels).
    std::pair<std::vector<std::uint8_t>, std::vector<std::uint8_t>> ShownAndWhole() {
        auto shown = Window();
        auto whole = Whole();
        return {std::move(shown), std::move(whole)};
    }
    // Waits for the window to report the size it was given.
    bool ReachSize(int width, int height) {
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            const engine::Vec2 size = mBackend->windowSize();
            if (int(size.x) == width && int(size.y) == height) return true;
        }
        return false;
    }
    // Plays merges and drops, checking after each that the frame shown is the frame drawn whole.
    void PlayAndCompare(const std::string& size) {
        Deal({{0, 2}, {1, 2}, {10, 2}, {4, 3}, {9, 3}, {14, 1}, {20, 1}, {24, 3}});
        Settle();
        struct Move {
            int from, to;
            const char* what;
        };
        for (const Move move : {Move{10, 2, "a merge of three 2s"}, Move{14, 19, "a merge of three 3s"}, Move{20, 22, "a drop"}}) {
            DragTo(move.from, move.to);
            ASSERT_TRUE(RunUntilPlayerTurn()) << size << ": " << move.what;
            const auto [shown, whole] = ShownAndWhole();
            EXPECT_EQ(Differences(shown, whole), 0) << size << ": after " << move.what;
        }
    }
};

TEST_F(ResizeWindowTest, AfterAResizeEveryFrameIsDrawnWhole) {
    if (!mBackend->drawsInSoftware()) GTEST_SKIP() << "this display's OpenGL draws on a GPU: every frame is whole";
    Settle();
    for (auto [width, height] : {std::pair{900, 600}, {600, 800}}) {
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        SDL_SetWindowSize(mBackend->window(), width, height);
        ASSERT_TRUE(ReachSize(width, height)) << size;
        PlayAndCompare(size);
    }
}

}  // namespace
