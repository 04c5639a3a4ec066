// The player's first window: it fits the display's usable area with its frame, keeps its shape, and may not be
// made smaller than the size at which the smallest text of the screens still reads.
#include <fstream>
#include <regex>
#include <sstream>

#include "SdlTestSupport.h"
#include "engine/sdl/WindowFit.h"

namespace sdltest {
namespace {

using engine::PixelRect;
using engine::WindowFit;

// A fit's position and size are those of the content without its frame, so the frame is added on
// each side before comparing. Touching an edge counts as inside: below the 27-pixel panel, content
// 703 high fits only at y = 64, since 64 - 37 = 27 and 64 + 703 + 1 = 768 = 27 + 741.
bool Inside(const PixelRect& area, const WindowFit& fit, const WindowFit::Frame& frame) {
    return fit.x - frame.left >= area.x && fit.y - frame.top >= area.y &&
           fit.x + fit.width + frame.right <= area.x + area.w && fit.y + fit.height + frame.bottom <= area.y + area.h;
}

TEST(WindowFitTest, TheWindowAndItsFrameFitTheUsableAreaInTheWindowsShape) {
    const WindowFit::Frame titled{37, 1, 1, 1}, none{};
    struct Case {
        const char* name;
        PixelRect usable;
        WindowFit::Frame frame;
        int width, height;
        int expectWidth, expectHeight;
    };
    // The expected sizes leave the frame its room first and then follow the window's shape,
    // rounded down. In the first case 768 - 38 leaves a height of 730, and 730 * 540 / 960 = 410.6
    // gives 410. In the third, 960 is below 1080 - 38 = 1042, so the window keeps its size.
    const std::vector<Case> cases = {
        {"1366 x 768, no panel", {0, 0, 1366, 768}, titled, 540, 960, 410, 730},
        {"1366 x 768 under a top panel", {0, 27, 1366, 741}, titled, 540, 960, 395, 703},
        {"1920 x 1080 with room to spare", {0, 0, 1920, 1080}, titled, 540, 960, 540, 960},
        {"a wide window on a short display", {0, 0, 1366, 768}, titled, 1200, 900, 973, 730},
        {"a second display to the right", {1920, 0, 1366, 768}, none, 540, 960, 432, 768},
    };
    for (const Case& test : cases) {
        const WindowFit fit = WindowFit::Into(test.usable, test.frame, test.width, test.height);
        EXPECT_EQ(fit.width, test.expectWidth) << test.name;
        EXPECT_EQ(fit.height, test.expectHeight) << test.name;
        EXPECT_TRUE(Inside(test.usable, fit, test.frame)) << test.name;
        const int left = fit.x - test.frame.left - test.usable.x;
        const int right = test.usable.x + test.usable.w - (fit.x + fit.width + test.frame.right);
        // An odd remainder cannot be split evenly: in the second case 1366 - 395 - 2 = 969, so the
        // two sides differ by one pixel.
        EXPECT_LE(std::abs(left - right), 1) << test.name << ": in the middle";
        EXPECT_LE(fit.minWidth, fit.width) << test.name;
        EXPECT_LE(fit.minHeight, fit.height) << test.name;
    }
}

TEST(WindowFitTest, TheMinimumSizeShowsTheSmallestTextOfTheScreensLegibly) {
    // The smallest font size of every screen template, in canvas units.
    int smallest = 1 << 30;
    const std::regex fontSize("\"fontSize\"\\s*:\\s*([0-9]+)");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        // The match iterators point into this string, so it needs a name that outlives the loop
        // below.
        const std::string json = text.str();
        for (std::sregex_iterator it(json.begin(), json.end(), fontSize), end; it != end; ++it)
            smallest = std::min(smallest, std::stoi((*it)[1]));
    }
    // Without a single match the start value would remain and the legibility check would pass on
    // it, so an empty search stops the test here.
    ASSERT_LT(smallest, 1 << 30);
    const WindowFit fit = WindowFit::Into({0, 0, 3840, 2160}, {}, 1080, 1920);
    // The smaller ratio is the scale at which the whole canvas still fits the window. At a scale
    // of 0.375, for instance, a text of 24 units comes out at exactly 9 pixels.
    const float scale = std::min(fit.minWidth / engine::Camera::kCanvasWidth, fit.minHeight / engine::Camera::kCanvasHeight);
    EXPECT_GE(smallest * scale, 9.0f) << "the smallest text, " << smallest << " units, at the minimum size";
    // ...and the minimum still fits a 1366 x 768 display with its frame.
    EXPECT_LE(fit.minHeight + WindowFit::kUsualFrame.top + WindowFit::kUsualFrame.bottom, 768 - 27);
}

class PlayersWindowTest : public SdlTest {};

TEST_F(PlayersWindowTest, FitsThisDisplayWithItsFrameAndKeepsItsMinimum) {
    engine::SdlBackend::Options options{1080, 1920, "test", false, false};
    options.fitToDisplay = true;
    mBackend = std::make_unique<engine::SdlBackend>(options);
    ASSERT_TRUE(mBackend->ok()) << mBackend->error();
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    // A window manager that tells no frame gets the room of the usual one.
    WindowFit::Frame frame;
    SDL_GetWindowBordersSize(mBackend->window(), &frame.top, &frame.left, &frame.bottom, &frame.right);
    if (frame.top == 0 && frame.left == 0 && frame.bottom == 0 && frame.right == 0) frame = WindowFit::kUsualFrame;
    std::vector<engine::InputEvent> events;
    // The window system places and sizes the window asynchronously, so about 100 ms of polling
    // goes by before its geometry is read.
    for (int i = 0; i < 5; ++i) {
        mBackend->PollEvents(events);
        SDL_Delay(20);
    }
    WindowFit shown;
    SDL_GetWindowPosition(mBackend->window(), &shown.x, &shown.y);
    SDL_GetWindowSize(mBackend->window(), &shown.width, &shown.height);
    EXPECT_TRUE(Inside({usable.x, usable.y, usable.w, usable.h}, shown, frame))
        << shown.width << "x" << shown.height << " at " << shown.x << "," << shown.y << " in " << usable.w << "x" << usable.h;
    // Whole pixels cannot hold the shape exactly, hence the tolerance: 410 x 730 gives 0.5616
    // where the canvas has 0.5625.
    EXPECT_NEAR(double(shown.width) / shown.height, 1080.0 / 1920.0, 0.01) << "the canvas's shape";
    // Computed from this display's own bounds and frame, so the comparison holds on whatever
    // screen runs the test.
    const WindowFit expected = WindowFit::Into({usable.x, usable.y, usable.w, usable.h}, frame, 1080, 1920);
    int minWidth = 0, minHeight = 0;
    SDL_GetWindowMinimumSize(mBackend->window(), &minWidth, &minHeight);
    EXPECT_EQ(minWidth, expected.minWidth);
    EXPECT_EQ(minHeight, expected.minHeight);
}

}  // namespace
}  // namespace sdltest
