// Drawing only what changed: the changed rectangles between two frames, and frames drawn in pieces
// (software, straight into the window) that look exactly like the same frames drawn whole.
#include <thread>

#include "SdlTestSupport.h"
#include "engine/Text.h"
#include "engine/sdl/FrameChanges.h"
#include "engine/sdl/SettledLayer.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::FrameChanges;
using engine::GameObject;
using engine::PixelRect;

// Checks that redrawing only the changed parts of a frame gives the right picture. The first tests
// give FrameChanges plain lists of looks and bounds and compare the rectangles it reports, with no
// window involved. The later ones use a real backend: they change a small scene, present it, and
// compare the window with a whole drawing, the drawn area with its limits, or software with
// accelerated output. FrameChanges compares each list with the one before, so every test must
// first give it a frame to start from.
const PixelRect kOutput{0, 0, 400, 800};

// Each item is a number standing for its look and the rectangle it covers, listed from back to
// front. The look is what tells two frames' items apart; the bounds are handed over through a
// callback that takes the item's index in the new list.
std::vector<PixelRect> Compare(FrameChanges& changes, const std::vector<std::pair<std::uint64_t, PixelRect>>& items) {
    std::vector<std::uint64_t> looks;
    for (const auto& item : items) looks.push_back(item.first);
    changes.Compare(looks, [&](std::size_t i) { return items[i].second; });
    return changes.changed();
}

// Rectangles are x, y, width, height. The moved item covers columns 10 to 29 before and 25 to 44
// after; the two overlap, so they are reported as one rectangle 35 wide. An item whose look is new
// counts as one gone and one arrived, which is why a move is written here as look 1 becoming look
// 3.
TEST(FrameChangesTest, MarksWhatAppearsDisappearsChangesOrComesToTheFront) {
    const PixelRect a{10, 10, 20, 20}, b{100, 100, 30, 30}, c{300, 600, 10, 10}, moved{25, 10, 20, 20};
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, PixelRect>> before, after;
        std::vector<PixelRect> changed;
    };
    const std::vector<Case> cases = {
        {"nothing changed", {{1, a}, {2, b}}, {{1, a}, {2, b}}, {}},
        {"one item moved: where it was and where it is", {{1, a}, {2, b}}, {{3, moved}, {2, b}}, {{10, 10, 35, 20}}},
        {"an item left", {{1, a}, {2, b}, {3, c}}, {{1, a}, {3, c}}, {b}},
        {"an item came", {{1, a}}, {{1, a}, {4, c}}, {c}},
        {"an item came to the front of another", {{1, a}, {2, b}}, {{2, b}, {1, a}}, {a}},
        {"the same look twice, one of them gone", {{7, a}, {7, b}}, {{7, a}}, {b}},
        {"far apart changes stay apart", {{1, a}, {2, c}}, {{5, a}, {6, c}}, {a, c}},
    };
    for (const Case& test : cases) {
        FrameChanges changes;
        changes.SetOutput(kOutput);
        // Comparing the first list also stores it, so the next comparison has something to differ
        // from.
        EXPECT_EQ(Compare(changes, test.before), (std::vector<PixelRect>{kOutput})) << test.name << ": a first frame is whole";
        EXPECT_EQ(Compare(changes, test.after), test.changed) << test.name;
    }
}

TEST(FrameChangesTest, ManyOrLargeChangesBecomeOneRectangleAndANewSizeIsWhole) {
    FrameChanges changes;
    changes.SetOutput(kOutput);
    std::vector<std::pair<std::uint64_t, PixelRect>> crowd, turned;
    // Both lists have the same 60 small rectangles but no look in common, so every item counts as
    // changed. The last starts at x = 354 and is 4 wide, and the rows start at 100, 150 and 200,
    // which gives the bounding rectangle 358 x 104 at (0, 100).
    for (int i = 0; i < 60; ++i) {
        crowd.push_back({std::uint64_t(i + 1), {i * 6, 100 + (i % 3) * 50, 4, 4}});
        turned.push_back({std::uint64_t(i + 100), {i * 6, 100 + (i % 3) * 50, 4, 4}});
    }
    Compare(changes, crowd);
    const auto changed = Compare(changes, turned);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], (PixelRect{0, 100, 358, 104})) << "the rectangle around them all";

    // Sets the starting point for the next comparison, so its result is not looked at.
    Compare(changes, {{1, {0, 0, 400, 300}}});
    // The changed area is 400 x 500 = 200000 of 320000 pixels, about 62 percent, so the whole
    // output is reported instead.
    EXPECT_EQ(Compare(changes, {{2, {0, 0, 400, 500}}}), (std::vector<PixelRect>{kOutput})) << "past half the output";

    // The same list again gives nothing, so reporting the whole output still recorded its items.
    EXPECT_TRUE(Compare(changes, {{2, {0, 0, 400, 500}}}).empty());
    // The items stay the same from here on; the new size alone must make the frame whole.
    changes.SetOutput({0, 0, 500, 800});
    EXPECT_EQ(Compare(changes, {{2, {0, 0, 400, 500}}}), (std::vector<PixelRect>{{0, 0, 500, 800}}));
}

TEST(FrameChangesTest, AfterAResetOrANewSizeEveryItemsBoundsAreFoundAgain) {
    // Bounds found for one geometry are wrong in the next: an item that kept its look must not keep them.
    for (const bool newSize : {false, true}) {
        FrameChanges changes;
        changes.SetOutput(kOutput);
        Compare(changes, {{1, {10, 10, 20, 20}}, {2, {100, 100, 30, 30}}});
        if (newSize) changes.SetOutput({0, 0, 600, 400});
        else changes.Reset();
        const PixelRect elsewhere{300, 50, 40, 40};
        // Look 1 is unchanged but now lies elsewhere, so bounds remembered from the earlier list
        // would be wrong.
        Compare(changes, {{1, elsewhere}, {2, {100, 100, 30, 30}}});
        // The index refers to the list compared last, where item 0 is look 1.
        EXPECT_EQ(changes.bounds(0), elsewhere) << (newSize ? "a new size" : "a reset");
        // Look 1 leaves, and the place to clear is the one found after the reset or new size, not
        // the old one at (10, 10).
        EXPECT_EQ(Compare(changes, {{2, {100, 100, 30, 30}}}), (std::vector<PixelRect>{elsewhere}))
            << "the item that goes is cleared where it was last drawn";
    }
}

// What an opaque item hides need not be redrawn, provided that item is in front and is itself
// unchanged. The turner covers rows 100 to 199 and the cover starts at row 150, so a change behind
// it shows in rows 100 to 149. With the turner in front, its whole rectangle is marked.
TEST(FrameChangesTest, AChangeBehindAWhollyOpaqueItemIsMarkedOnlyWhereItShows) {
    // Item 1 turns behind item 2, which hides the lower part of its bounds (rows 150 and below).
    const PixelRect turner{100, 100, 100, 100}, cover{0, 150, 400, 650}, shows{100, 100, 100, 50};
    struct Case {
        const char* name;
        std::vector<std::pair<std::uint64_t, PixelRect>> before, after;
        std::vector<PixelRect> changed;
    };
    const std::vector<Case> cases = {
        {"a change behind a kept cover", {{1, turner}, {2, cover}}, {{3, turner}, {2, cover}}, {shows}},
        {"an item gone from behind a kept cover", {{1, turner}, {2, cover}}, {{2, cover}}, {shows}},
        {"an item gone from in front of the cover", {{2, cover}, {1, turner}}, {{2, cover}}, {turner}},
        {"a change in front of the cover", {{2, cover}, {1, turner}}, {{2, cover}, {3, turner}}, {turner}},
    };
    for (const Case& test : cases) {
        FrameChanges changes;
        changes.SetOutput(kOutput);
        // The shared helper passes no opaque areas, so this one adds the second callback. It names
        // the opaque part of each item: the full cover for look 2, and an empty rectangle, which
        // hides nothing, for the others.
        auto compare = [&](const std::vector<std::pair<std::uint64_t, PixelRect>>& items) {
            std::vector<std::uint64_t> looks;
            for (const auto& item : items) looks.push_back(item.first);
            changes.Compare(looks, [&](std::size_t i) { return items[i].second; },
                            [&](std::size_t i) { return items[i].first == 2 ? cover : PixelRect{}; });
            return changes.changed();
        };
        compare(test.before);
        EXPECT_EQ(compare(test.after), test.changed) << test.name;
    }
}

// Adds nothing to SdlTest; it gives the tests that need a backend their own suite name.
class PartialDrawingTest : public SdlTest {
protected:
};

TEST_F(PartialDrawingTest, AFrameDrawnInPiecesIsTheFrameDrawnWhole) {
    // A quarter of the canvas, and a size at which pictures and texts fall on fractions of pixels.
    for (const auto& [width, height] : {std::pair{270, 480}, {300, 560}}) {
        engine::SdlBackend& backend = Open(width, height);
        // The exact comparison below is meant for software drawing, so the test skips itself
        // elsewhere.
        if (!backend.drawsInSoftware()) GTEST_SKIP() << "this display's OpenGL draws on a GPU";
        GameObject* layer = Layer("UIRoot");
        AddImage(layer, "bg", "bg", {0, 0}, {1080, 1920});
        // A turned picture partly hidden by a wholly opaque one: what lies behind the veil is not drawn there.
        AddImage(layer, "planet", "planet", {0, 300}, {900, 900})->gameObject()->SetLocalRotation(17);
        AddImage(layer, "veil", "planet_veil", {0, 0}, {1080, 1920});
        AddImage(layer, "board", "board_bg", {0, 38}, {1040, 1040});
        std::vector<engine::Image*> blocks;
        // Six blocks, 110 wide and 120 apart, stand at x = -300 to 300 with gaps of 10 between
        // them, so none overlaps another until a step moves it.
        for (int i = 0; i < 6; ++i) blocks.push_back(AddImage(layer, "block", "number_" + std::to_string(i + 1),
                                                              {-300.0f + 120 * i, 100}, {110, 110}));
        GameObject* label = GameObject::Create("score", layer);
        label->SetLocalPosition({0, 700, 0});
        label->SetSize({800, 140});
        auto* score = label->AddComponent<engine::Text>();
        score->text = "120";
        score->fontSize = 90;
        score->color = Color::Black();
        GameObject* caption = GameObject::Create("caption", layer);
        caption->SetLocalPosition({250, 300, 0});
        caption->SetSize({400, 80});
        auto* still = caption->AddComponent<engine::Text>();
        still->text = "best 5280";
        still->fontSize = 57;
        still->color = Color::Black();
        backend.Present();
        // Long enough for the background and the board to settle into the layer.
        std::this_thread::sleep_for(std::chrono::milliseconds(1600));
        // Tinting a block gives the frame after the wait a change to draw.
        blocks[0]->color = {1, 0.5f, 0.5f, 1};
        backend.Present();

        struct Step {
            const char* name;
            std::function<void()> change;
        };
        // The changes add up: a block that was hidden stays hidden and a turned one stays turned
        // in the steps after it. The first moves block 1 to x = -240, where its left edge at -295
        // passes the right edge of block 0 at -245.
        const std::vector<Step> steps = {
            {"a block moves over its neighbour", [&] { blocks[1]->gameObject()->SetLocalPosition({-240, 130, 0}); }},
            {"a block moves onto part of a still text", [&] { blocks[5]->gameObject()->SetLocalPosition({330, 270, 0}); }},
            {"a block turns", [&] { blocks[2]->gameObject()->SetLocalRotation(9); }},
            {"a block grows", [&] { blocks[3]->gameObject()->SetLocalScale(1.1f); }},
            {"a block goes", [&] { blocks[4]->gameObject()->SetActive(false); }},
            {"the score changes", [&] { score->text = "1234"; }},
            {"the board behind them fades", [&] { layer->FindChild("board")->GetComponent<engine::Image>()->color.a = 0.5f; }},
            {"the planet behind the veil turns", [&] { layer->FindChild("planet")->SetLocalRotation(23); }},
            {"the veil fades", [&] { layer->FindChild("veil")->GetComponent<engine::Image>()->color.a = 0.7f; }},
        };
        for (const Step& step : steps) {
            step.change();
            backend.Present();
            // The window is copied before Whole() is called, so the comparison uses what the
            // pieces left there.
            const auto pieces = Window();
            // No difference is tolerated. A pixel left out of a changed rectangle, or blended
            // twice where rectangles meet, would show up here.
            EXPECT_EQ(Differences(pieces, Whole()), 0) << width << "x" << height << ": " << step.name;
        }
    }
}

TEST_F(PartialDrawingTest, TheSettledLayerIsSetAsideAtOnceAndDrawnAgainOnlyInACalmFrame) {
    engine::SdlBackend& backend = Open(270, 480);
    engine::SettledLayer layer(SDL_GetRenderer(backend.window()));
    // The lists differ in the middle item alone, yet the whole layer must be set aside, not just
    // cut back to the item before it.
    const std::vector<std::uint64_t> still{1, 2, 3}, pressed{1, 9, 3};
    const double settle = engine::SettledLayer::kSettleSeconds;
    // The input of one Follow call and what must hold after it: how many items the layer stands
    // for, and whether its picture has to be drawn.
    struct Step {
        const char* name;
        const std::vector<std::uint64_t>& looks;
        double now;
        bool calm;
        std::size_t count;
        bool stale;
    };
    // Time is passed in as a number, so no step has to wait. The press comes at settle + 0.02, so
    // its looks have settled by 2 * settle + 0.1; the layer stays aside then only because that
    // frame is not calm.
    const std::vector<Step> steps = {
        {"nothing has settled yet", still, 0, true, 0, false},
        {"settled, in a calm frame: drawn", still, settle, true, 3, true},
        {"a press changes an item inside: set aside, nothing to draw", pressed, settle + 0.02, false, 0, false},
        {"settled again while frames keep coming: still aside", pressed, 2 * settle + 0.1, false, 0, false},
        {"the first calm frame draws it again", pressed, 2 * settle + 0.3, true, 3, true},
    };
    for (const Step& step : steps) {
        layer.Follow(step.looks, step.now, 270, 480, step.calm);
        EXPECT_EQ(layer.count(), step.count) << step.name;
        EXPECT_EQ(layer.stale(), step.stale) << step.name;
        // Reports the drawing as done, so that a later stale result means a new one is needed.
        if (layer.stale()) layer.Drawn();
    }
}

TEST_F(PartialDrawingTest, ASmallChangeDrawsAndSendsOnlyItsOwnPixels) {
    engine::SdlBackend& backend = Open(270, 480);
    if (!backend.drawsInSoftware()) GTEST_SKIP() << "this display's OpenGL draws on a GPU";
    GameObject* layer = Layer("UIRoot");
    AddImage(layer, "bg", "bg", {0, 0}, {1080, 1920});
    engine::Image* block = AddImage(layer, "block", "number_1", {0, 0}, {100, 100});
    backend.Present();
    block->gameObject()->SetLocalPosition({20, 0, 0});
    // Read just before presenting, so the difference of one below belongs to the moved block's
    // frame.
    const std::uint64_t drawn = backend.drawnFrames();
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), drawn + 1);
    long long area = 0;
    for (const engine::PixelRect& rect : backend.drawnRects()) area += rect.area();
    // The block is 25 x 25 pixels here: where it was and where it is, with a small margin.
    EXPECT_GT(area, 25 * 25);
    // Twenty canvas units are 5 pixels at this size, so the old and new places together cover 30 x
    // 25 = 750 pixels. The limits of 625 and 1600 leave room for the margin but not for a full
    // redraw of 270 x 480.
    EXPECT_LT(area, 40 * 40);
}

TEST_F(PartialDrawingTest, SoftwareAndAcceleratedDrawingShowTheSameFrame) {
    // The scene is built again for each way of drawing, because the engine and backend are
    // replaced in between.
    auto build = [this] {
        GameObject* layer = Layer("UIRoot");
        AddImage(layer, "bg", "bg", {0, 0}, {1080, 1920});
        AddImage(layer, "board", "board_bg", {0, 38}, {1040, 1040});
        AddImage(layer, "block", "number_3", {-200, 200}, {180, 180})->gameObject()->SetLocalRotation(9);
        AddImage(layer, "block", "number_5", {200, -200}, {90, 90});
        AddRect(layer, {0, -600}, {600, 100}, {0.2f, 0.4f, 0.9f, 0.8f});
    };
    std::vector<std::uint8_t> frames[2];
    const engine::SdlBackend::Options::Drawing ways[2] = {engine::SdlBackend::Options::Drawing::Software,
                                                          engine::SdlBackend::Options::Drawing::Accelerated};
    for (int i = 0; i < 2; ++i) {
        // The engine was built on a reference to the backend, so it has to go first.
        mLoop.reset();
        mBackend.reset();
        engine::SdlBackend::Options options{270, 480, "test", false, false};
        options.drawing = ways[i];
        mBackend = std::make_unique<engine::SdlBackend>(options);
        ASSERT_TRUE(mBackend->ok()) << mBackend->error();
        mLoop = std::make_unique<engine::Engine>(*mBackend);
        build();
        mBackend->Present();
        frames[i] = Window();
    }
    // The sizes must match before one index is used for both frames.
    ASSERT_EQ(frames[0].size(), frames[1].size());
    // The two filter differently at edges; the pictures agree nearly everywhere.
    int far = 0;
    // Counts single colour bytes, not pixels. The bytes are widened to int before the subtraction,
    // so a negative difference does not wrap around.
    for (std::size_t i = 0; i < frames[0].size(); ++i) far += std::abs(frames[0][i] - frames[1][i]) > 24 ? 1 : 0;
    // Fewer than one byte in a hundred may be off by more than 24.
    EXPECT_LT(far, static_cast<int>(frames[0].size() / 100));
}

}  // namespace
}  // namespace sdltest
