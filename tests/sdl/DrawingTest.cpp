// How single draw items land on the canvas, and how the canvas sits in the window.
#include <functional>

#include "SdlTestSupport.h"
#include "engine/CanvasGroup.h"
#include "engine/Engine.h"
#include "engine/MeshEffect.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// A colour expected at one point. Canvas points count from the centre with y upwards, so {0, 198}
// is near the top edge of a 400-high square at the centre.
struct Sample {
    Vec2 at;  // canvas point
    Rgb expected;
};

// One scene and the points to check in it. The layer that build receives already holds an opaque
// black rectangle over the whole canvas, so a kBlack sample means that nothing was drawn at that
// point.
struct DrawCase {
    const char* name;
    std::function<void(GameObject* layer)> build;
    std::vector<Sample> samples;
};

const Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kRed{255, 0, 0}, kBlue{0, 0, 255};

// Recolours every vertex from the bottom colour at the lowest to the top colour at the highest.
class TwoColourGradient : public engine::MeshEffect {
public:
    // Overwrites the vertex colours instead of multiplying them, so a white rectangle shows these
    // two values pure.
    Color top{1, 0, 0, 1}, bottom{0, 0, 1, 1};
    // Needs two passes, because no vertex can be placed on the scale before the lowest and highest
    // are known. For a quad from -200 to 200 the lower corners get 0 (blue) and the upper ones 1
    // (red); the blend at the middle comes from interpolation between vertices, hence {128, 0,
    // 128} there. A mesh without height takes the bottom colour, which avoids a division by zero.
    void ModifyMesh(engine::Mesh& mesh) override {
        // Start values beyond any canvas coordinate, so the first vertex replaces both.
        float low = 1e9f, high = -1e9f;
        for (const auto& vertex : mesh.vertices) {
            low = std::min(low, vertex.position.y);
            high = std::max(high, vertex.position.y);
        }
        for (auto& vertex : mesh.vertices)
            vertex.color = Color::Lerp(bottom, top, high > low ? (vertex.position.y - low) / (high - low) : 0);
    }
};

class DrawingTest : public SdlTest {
protected:
    // A white square of 400 units at the centre, filled radially.
    static engine::Image* RadialRing(GameObject* layer, float fill, bool clockwise = true) {
        // The fill is a share of the full turn and begins at the top: 0.125 is 45 degrees and ends
        // at the corner (200, 200). The point (60, 150) lies about 22 degrees from the top and is
        // covered; (150, 60) lies about 68 degrees from it and is not.
        engine::Image* ring = AddImage(layer, "ring", "white", {0, 0}, {400, 400});
        ring->fillMethod = engine::Image::FillMethod::Radial360;
        ring->fillAmount = fill;
        ring->fillClockwise = clockwise;
        return ring;
    }
};

// Runs a table of small scenes, each in a cleared scene but in the same window. The window has the
// canvas's own size, so one canvas unit is one pixel and the samples can sit a few units from an
// edge.
TEST_F(DrawingTest, ItemsLandWhereTheirTransformPutsThem) {
    const std::vector<DrawCase> cases = {
        {"plain rectangle in its colour",
         [](GameObject* layer) { AddRect(layer, {0, 0}, {200, 100}, {1, 0, 0, 1}); },
         {{{0, 0}, kRed}, {{90, 40}, kRed}, {{0, 70}, kBlack}, {{110, 0}, kBlack}}},
        {"rectangle turned a quarter about its centre",
         [](GameObject* layer) { AddRect(layer, {0, 0}, {400, 40}, {1, 0, 0, 1})->gameObject()->SetLocalRotation(90); },
         {{{0, 180}, kRed}, {{0, -180}, kRed}, {{180, 0}, kBlack}}},
        {"rectangle filled from the left",
         [](GameObject* layer) { AddRect(layer, {0, 0}, {400, 100}, {1, 0, 0, 1})->fillAmount = 0.25f; },
         {{{-150, 0}, kRed}, {{-60, 0}, kBlack}, {{150, 0}, kBlack}}},
        {"picture filled from the left",
         [](GameObject* layer) { AddImage(layer, "bar", "white", {0, 0}, {400, 100})->fillAmount = 0.5f; },
         {{{-150, 0}, kWhite}, {{-10, 0}, kWhite}, {{10, 0}, kBlack}, {{150, 0}, kBlack}}},
        {"turned picture filled from its own left",
         [](GameObject* layer) {
             // A positive angle turns counter-clockwise, which takes the left end from (-200, 0)
             // to (0, -200). The filled half then covers y from -200 to 0, which shows that the
             // fill follows the picture's own axes and not the canvas's.
             engine::Image* bar = AddImage(layer, "bar", "white", {0, 0}, {400, 40});
             bar->fillAmount = 0.5f;
             bar->gameObject()->SetLocalRotation(90);  // its left end now points down
         },
         {{{0, -150}, kWhite}, {{0, 150}, kBlack}}},
        {"picture tinted by its colour",
         [](GameObject* layer) { AddImage(layer, "tinted", "white", {0, 0}, {200, 200})->color = {0, 0.5f, 1, 1}; },
         {{{0, 0}, {0, 128, 255}}}},
        {"half-transparent white over black",
         [](GameObject* layer) { AddRect(layer, {0, 0}, {200, 200}, {1, 1, 1, 0.5f}); },
         {{{0, 0}, {128, 128, 128}}}},
        {"group alpha multiplies the children",
         [](GameObject* layer) {
             // The rectangle itself is opaque white, so the grey can only come from the group: 0.5
             // x 255 over black rounds to 128.
             GameObject* group = GameObject::Create("group", layer);
             group->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
             AddRect(group, {0, 0}, {200, 200}, {1, 1, 1, 1});
         },
         {{{0, 0}, {128, 128, 128}}}},
        {"scale of the parent sizes and moves the child",
         [](GameObject* layer) {
             // The child's centre goes from 100 to 200 and its side from 50 to 100, so it covers x
             // from 150 to 250. The sample at (245, 45) needs the doubled size, and the black one
             // at (100, 0) needs the doubled offset.
             GameObject* parent = GameObject::Create("parent", layer);
             parent->SetLocalScale(2);
             AddRect(parent, {100, 0}, {50, 50}, {1, 0, 0, 1});
         },
         {{{200, 0}, kRed}, {{245, 45}, kRed}, {{100, 0}, kBlack}}},
        {"a quarter of a radial fill shows the sector clockwise from the top",
         [](GameObject* layer) { RadialRing(layer, 0.25f); },
         {{{100, 100}, kWhite}, {{180, 20}, kWhite}, {{-100, 100}, kBlack}, {{100, -100}, kBlack}, {{-100, -100}, kBlack}}},
        {"three quarters of a radial fill leave the top-left quarter empty",
         [](GameObject* layer) { RadialRing(layer, 0.75f); },
         {{{100, 100}, kWhite}, {{100, -100}, kWhite}, {{-100, -100}, kWhite}, {{-100, 100}, kBlack}}},
        {"an eighth of a radial fill stops at the top-right corner",
         [](GameObject* layer) { RadialRing(layer, 0.125f); },
         {{{60, 150}, kWhite}, {{150, 60}, kBlack}}},
        {"a counter-clockwise radial fill sweeps to the left",
         [](GameObject* layer) { RadialRing(layer, 0.25f, false); },
         {{{-100, 100}, kWhite}, {{100, 100}, kBlack}}},
        {"a mesh effect recolours a rectangle from blue at the bottom to red at the top",
         [](GameObject* layer) {
             // The samples at 198 and -198 lie two units inside the edges, where the blend is
             // 0.995 or 0.005, close enough to the pure colours for the tolerance.
             AddRect(layer, {0, 0}, {200, 400}, {1, 1, 1, 1})->gameObject()->AddComponent<TwoColourGradient>();
         },
         {{{0, 198}, kRed}, {{0, -198}, kBlue}, {{0, 0}, {128, 0, 128}}}},
        {"a mesh effect recolours a picture, and a fill still applies",
         [](GameObject* layer) {
             // The horizontal fill removes the right half but leaves the height alone, so the
             // gradient still runs from -200 to 200 and the left half keeps the full range of
             // colours.
             engine::Image* bar = AddImage(layer, "bar", "white", {0, 0}, {400, 400});
             bar->fillAmount = 0.5f;
             bar->gameObject()->AddComponent<TwoColourGradient>();
         },
         {{{-100, 198}, kRed}, {{-100, -198}, kBlue}, {{100, 0}, kBlack}}},
        {"a scroll view shows its content only inside its own rectangle",
         [](GameObject* layer) {
             // The view spans -100 to 100 while its content reaches 300 on every side. The black
             // samples therefore lie on the content but outside the view, and turn red if the
             // clipping is lost.
             GameObject* view = GameObject::Create("view", layer);
             view->SetSize({200, 200});
             GameObject* content = GameObject::Create("content", view);
             content->SetSize({600, 600});
             view->AddComponent<engine::ScrollRect>()->content.Reset(content);
             AddRect(content, {0, 0}, {600, 600}, {1, 0, 0, 1});
         },
         {{{0, 0}, kRed}, {{95, 95}, kRed}, {{110, 0}, kBlack}, {{0, -110}, kBlack}, {{250, 250}, kBlack}}},
    };
    Open(1080, 1920);
    for (const DrawCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous case's objects, so that each frame shows one case alone.
        engine::Scene::Current().Clear();
        GameObject* layer = Layer("UIRoot");
        // Besides giving the empty places a known colour, this is what the half-transparent cases
        // blend with.
        AddRect(layer, {0, 0}, {1080, 1920}, {0, 0, 0, 1});
        c.build(layer);
        const Picture frame = Render();
        for (const Sample& sample : c.samples) {
            const SDL_Point p = PixelOf(sample.at);
            // A distance of up to 2 leaves room for rounding, as with half of 255, which is no
            // whole number.
            EXPECT_LE(Distance(frame.At(p.x, p.y), sample.expected), 2) << "at " << sample.at.x << ", " << sample.at.y;
        }
    }
}

// The white rectangle covers exactly the canvas, so the borders between white and bar grey show
// where the canvas sits in the window, first at the opening size and then after a resize.
TEST_F(DrawingTest, TheCanvasIsLetterboxedAndFollowsTheWindowSize) {
    engine::SdlBackend& backend = Open(800, 800);
    GameObject* layer = Layer("UIRoot");
    AddRect(layer, {0, 0}, {1080, 1920}, {1, 1, 1, 1});
    // Content past the canvas edge stays off the bars.
    AddRect(layer, {700, 0}, {200, 200}, {1, 0, 0, 1});
    Picture frame = Render();
    const Rgb bar{engine::SceneDrawer::kBarGray, engine::SceneDrawer::kBarGray, engine::SceneDrawer::kBarGray};
    // 1080 x 1920 into 800 x 800 is 450 x 800, centred: bars left of 175 and right of 625.
    for (int x : {5, 170, 630, 795}) EXPECT_EQ(frame.At(x, 400), bar) << x;
    for (int x : {180, 400, 620}) EXPECT_EQ(frame.At(x, 400), kWhite) << x;
    // White almost at the top and bottom rows shows that the height sets the scale here (800 /
    // 1920) and that bars stand only at the sides.
    EXPECT_EQ(frame.At(400, 2), kWhite);
    EXPECT_EQ(frame.At(400, 797), kWhite);

    // A resize reaches the camera through the frame loop, as a window drag would.
    SDL_SetWindowSize(backend.window(), 800, 400);
    // The new size may arrive some frames later, so this runs frames until the camera knows it,
    // for 20 rounds of at least 10 ms at most.
    for (int i = 0; i < 20 && engine::Camera::windowSize().y != 400; ++i) {
        SDL_Delay(10);
        mLoop->Frame();
    }
    // Stops here if the resize never arrived, since the samples below are worked out for the new
    // size.
    ASSERT_EQ(engine::Camera::windowSize().y, 400);
    frame = Render();
    ASSERT_EQ(frame.height, 400);
    // Now 225 x 400, from 287.5 to 512.5.
    for (int x : {280, 520}) EXPECT_EQ(frame.At(x, 200), bar) << x;
    for (int x : {295, 400, 505}) EXPECT_EQ(frame.At(x, 200), kWhite) << x;
}

// Dark pixels in a box of the frame, given in canvas units.
int InkIn(const Picture& frame, Vec2 center, Vec2 size) {
    // Canvas y grows upwards and pixel y downwards, so the top edge is the centre plus half the
    // height. The size is used as a pixel count without scaling, which is right only in a 1080 x
    // 1920 window. Only the red channel is tested, enough for black text on white.
    const SDL_Point topLeft = PixelOf({center.x - size.x / 2, center.y + size.y / 2});
    int ink = 0;
    for (int y = topLeft.y; y < topLeft.y + int(size.y); ++y)
        for (int x = topLeft.x; x < topLeft.x + int(size.x); ++x)
            if (frame.At(x, y)[0] < 128) ++ink;
    return ink;
}

// Makes black text in a rectangle centred on the given point. The component is returned so that a
// test can change alignment, colour or outline before the frame is drawn.
engine::Text* AddText(GameObject* layer, const std::string& text, Vec2 at, Vec2 size, int fontSize) {
    GameObject* object = GameObject::Create("text", layer);
    object->SetLocalPosition({at.x, at.y, 0});
    object->SetSize(size);
    auto* label = object->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = Color::Black();
    return label;
}

// Judges text by counting dark pixels in boxes, which needs no stored picture and holds for
// different installed fonts.
TEST_F(DrawingTest, ChineseTextIsDrawnInsideItsRectangle) {
    Open(1080, 1920);
    GameObject* layer = Layer("UIRoot");
    AddRect(layer, {0, 0}, {1080, 1920}, {1, 1, 1, 1});
    // Without a font the ink counts below would say nothing about the drawing, so the test ends
    // here.
    ASSERT_TRUE(engine::Text::DefaultFont()) << "resources/Font/mljxx.json names no installed font";
    AddText(layer, "一", {-200, 400}, {200, 200}, 120);
    AddText(layer, "國", {200, 400}, {200, 200}, 120);
    AddText(layer, "你好，世界", {0, 0}, {800, 160}, 100);
    engine::Text* left = AddText(layer, "好", {0, -400}, {900, 160}, 100);
    left->alignment = engine::TextAlign::Left;
    const Picture frame = Render();

    // Real glyphs, not one missing-glyph box for each: one stroke has far less ink than many.
    const int one = InkIn(frame, {-200, 400}, {200, 200}), dense = InkIn(frame, {200, 400}, {200, 200});
    EXPECT_GT(one, 200);
    EXPECT_GT(dense, one * 3);
    // The text's rectangle ends at y = 80 and -80. The two boxes checked next begin at 100 and
    // -100, so ink in them means that the text left its rectangle or wrapped onto further lines.
    EXPECT_GT(InkIn(frame, {0, 0}, {800, 160}), 2000);
    EXPECT_EQ(InkIn(frame, {0, 160}, {1000, 120}), 0);
    EXPECT_EQ(InkIn(frame, {0, -160}, {1000, 120}), 0);
    // Left alignment puts the glyph at the rectangle's left end.
    EXPECT_GT(InkIn(frame, {-400, -400}, {100, 160}), 200);
    // The rectangle runs from -450 to 450. A centred glyph would fall into this box from -300 to
    // 300.
    EXPECT_EQ(InkIn(frame, {0, -400}, {600, 160}), 0);
}

// The background is blue, so neither the white of the letters nor the red of the outline can come
// from it.
TEST_F(DrawingTest, AnOutlinedTextShowsBothColours) {
    Open(1080, 1920);
    GameObject* layer = Layer("UIRoot");
    AddRect(layer, {0, 0}, {1080, 1920}, {0, 0, 1, 1});
    engine::Text* text = AddText(layer, "88", {0, 0}, {400, 200}, 140);
    text->color = Color::White();
    text->outline = true;
    text->outlineColor = {1, 0, 0, 1};
    text->outlineWidth = 6;
    const Picture frame = Render();
    int white = 0, red = 0;
    const SDL_Point topLeft = PixelOf({-200, 100});
    for (int y = topLeft.y; y < topLeft.y + 200; ++y)
        for (int x = topLeft.x; x < topLeft.x + 400; ++x) {
            // Only nearly pure pixels count; the blended ones at the edges of a stroke belong to
            // neither colour.
            if (Distance(frame.At(x, y), kWhite) < 20) ++white;
            if (Distance(frame.At(x, y), kRed) < 20) ++red;
        }
    EXPECT_GT(white, 1000);
    EXPECT_GT(red, 1000);
}

}  // namespace
}  // namespace sdltest
