// What the draw list hands the back end: fills and mesh effects as triangles, clips from scroll views.
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DrawList.h"
#include "engine/Image.h"
#include "engine/MeshEffect.h"
#include "engine/ScrollRect.h"
#include "engine/Text.h"
#include "tests/engine/EngineFixture.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {

// Whether a point (about the item's centre) lies inside one of the mesh's triangles.
bool Covers(const engine::Mesh& mesh, Vec2 point) {
    // Twice the signed area of a, b, p: positive when p lies left of the edge from a to b. For
    // (0,0), (200,0) and (100,100) it is 20000.
    auto side = [](Vec2 a, Vec2 b, Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    // Adding to i instead of subtracting from the size keeps an empty index list from wrapping
    // around.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
                   c = mesh.vertices[mesh.indices[i + 2]].position;
        const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
        const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
        // A point is outside only when it lies left of one edge and right of another, so either
        // winding works. A zero counts as inside, which is why the test points keep off the
        // borders of the sectors.
        if (!(negative && positive)) return true;
    }
    return false;
}

// Paints every vertex in the colour of its height: red above the centre, blue below.
class SplitColour : public engine::MeshEffect {
public:
    void ModifyMesh(engine::Mesh& mesh) override {
        // Replaces the whole colour, alpha included, so whatever the graphic had set is lost. A
        // vertex exactly at the centre height turns blue.
        for (auto& vertex : mesh.vertices) vertex.color = vertex.position.y > 0 ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    }
};

}  // namespace

class DrawListTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("UIRoot");
        root->SetSize({1080, 1920});
        root->AddComponent<engine::Canvas>();
    }
    // Positions are relative to the parent and name the centre, so the default square reaches 200
    // units to each side. The image is returned because the tests mostly change that.
    engine::Image* Square(GameObject* parent, Vec2 at = {}, Vec2 size = {400, 400}) {
        GameObject* object = GameObject::Create("square", parent);
        object->SetLocalPosition({at.x, at.y, 0});
        object->SetSize(size);
        return object->AddComponent<engine::Image>();
    }
    // Collects straight from the scene as it stands; the tests here need no frame to run first.
    std::vector<engine::DrawItem> Items() {
        std::vector<engine::DrawItem> items;
        engine::DrawList::Collect(items);
        return items;
    }
    GameObject* root = nullptr;
};

TEST_F(DrawListTest, ARadialFillCoversTheSectorSweptFromTheTop) {
    struct Case {
        const char* name;
        float fill;
        bool clockwise;
        std::vector<Vec2> inside, outside;
    };
    // Angles run from the top. An eighth is 45 degrees: (60, 150) lies at about 22 and is covered,
    // (150, 60) at about 68 and is not. A fill of 0.99 stops at 356.4 degrees, and (-2, 199) lies
    // at about 359.4, inside the gap.
    const std::vector<Case> cases = {
        {"a quarter clockwise is the top-right quarter", 0.25f, true, {{100, 100}, {190, 5}, {5, 190}}, {{-100, 100}, {100, -100}, {-5, -5}}},
        {"an eighth ends at the top-right corner", 0.125f, true, {{60, 150}}, {{150, 60}}},
        {"half clockwise is the right half", 0.5f, true, {{100, 100}, {100, -100}}, {{-100, 100}, {-100, -100}}},
        {"three quarters leave the top-left quarter", 0.75f, true, {{100, 100}, {100, -100}, {-100, -100}}, {{-100, 100}}},
        {"a quarter counter-clockwise is the top-left quarter", 0.25f, false, {{-100, 100}}, {{100, 100}, {-100, -100}}},
        {"almost all leaves a sliver left of the top", 0.99f, true, {{-100, 100}, {100, 100}}, {{-2, 199}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the square of the case before, so that a single item is expected each time.
        TearDown();
        SetUp();
        engine::Image* ring = Square(root);
        ring->fillMethod = engine::Image::FillMethod::Radial360;
        ring->fillAmount = c.fill;
        ring->fillClockwise = c.clockwise;
        const auto items = Items();
        ASSERT_EQ(items.size(), 1u);
        for (Vec2 p : c.inside) EXPECT_TRUE(Covers(items[0].mesh, p)) << p.x << ", " << p.y;
        for (Vec2 p : c.outside) EXPECT_FALSE(Covers(items[0].mesh, p)) << p.x << ", " << p.y;
    }
}

TEST_F(DrawListTest, AWholeImageIsAPlainRectangleAndAnEmptyFillDrawsNothing) {
    Square(root);
    // The empty fill gives no item at all, so the second item below belongs to the radial image,
    // whose fill amount stays at its default.
    Square(root)->fillAmount = 0;
    engine::Image* radial = Square(root);
    radial->fillMethod = engine::Image::FillMethod::Radial360;
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    // An item without vertices stands for the plain rectangle; a mesh is filled in only when a
    // partial fill or an effect needs one.
    EXPECT_TRUE(items[0].mesh.vertices.empty());
    EXPECT_TRUE(items[1].mesh.vertices.empty()) << "a full radial fill is the whole rectangle";
}

TEST_F(DrawListTest, MeshEffectsRecolourTheVerticesAndGroupsStillFadeThem) {
    engine::Image* image = Square(root);
    image->gameObject()->AddComponent<SplitColour>();
    // Neither the green nor this alpha may survive the effect. If the image's alpha still counted,
    // the result would be 0.25 instead of 0.5.
    image->color = {0, 1, 0, 0.5f};
    root->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
    engine::Text* text = GameObject::Create("label", root)->AddComponent<engine::Text>();
    text->text = "12";
    text->gameObject()->AddComponent<SplitColour>();
    const auto items = Items();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        // An effect makes even a whole image carry its four corners as a mesh, and the label is
        // likewise a single quad, not one for each character.
        ASSERT_EQ(item.mesh.vertices.size(), 4u);
        for (const auto& vertex : item.mesh.vertices) {
            EXPECT_EQ(vertex.color.r, vertex.position.y > 0 ? 1.0f : 0.0f);
            EXPECT_EQ(vertex.color.b, vertex.position.y > 0 ? 0.0f : 1.0f);
            // The effect set alpha 1; the group above halves it.
            EXPECT_EQ(vertex.color.a, 0.5f);
        }
    }
}

TEST_F(DrawListTest, ScrollViewsClipTheirContentToTheirRectangle) {
    GameObject* view = GameObject::Create("view", root);
    view->SetLocalPosition({100, 0, 0});
    view->SetSize({200, 300});
    view->AddComponent<engine::Image>();  // the view's own background is not clipped by itself
    GameObject* content = GameObject::Create("content", view);
    // Larger than the view, as is the square of 400 inside it, so the clip has to come from the
    // view and not from the content.
    content->SetSize({600, 600});
    view->AddComponent<engine::ScrollRect>()->content.Reset(content);
    Square(content);
    GameObject* inner = GameObject::Create("inner", content);
    inner->SetSize({100, 100});
    // The inner object has no graphic of its own, so it adds no item, only a second clip around
    // its square.
    inner->AddComponent<engine::ScrollRect>()->content.Reset(Square(inner)->gameObject());
    const auto items = Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0].clipped);
    ASSERT_TRUE(items[1].clipped);
    // The view is centred at x 100 and 200 wide, hence 0 to 200; its height of 300 gives -150 to
    // 150.
    EXPECT_EQ(items[1].clip.left, 0);
    EXPECT_EQ(items[1].clip.right, 200);
    EXPECT_EQ(items[1].clip.bottom, -150);
    EXPECT_EQ(items[1].clip.top, 150);
    ASSERT_TRUE(items[2].clipped);
    // The inner view shares that centre and is 100 wide, giving 50 to 150. This lies within the
    // outer clip, so their overlap is the inner range itself.
    EXPECT_EQ(items[2].clip.left, 50);
    EXPECT_EQ(items[2].clip.right, 150);
}
