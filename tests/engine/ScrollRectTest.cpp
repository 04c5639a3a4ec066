// The scroll view: a drag moves the content, the ends hold (clamped) or give and spring back
// (elastic), a flick coasts to a stop, and only what lies inside the view takes the pointer.
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/ScrollRect.h"
#include "nlohmann/json.hpp"
#include "tests/engine/EngineFixture.h"

using engine::GameObject;
using engine::ScrollRect;
using engine::Vec2;

// Each SetUp builds a new view and points content and scroll at it, so a test that calls SetUp
// again must not hold on to the old pointers. The reported list is not emptied by that.
class ScrollRectTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fixed step makes speeds follow from the moves: 100 units per frame are 6000 per
        // second.
        backend->SetStep(1.0 / 60);
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<engine::Canvas>();
        // A view of 400 x 400 at the centre onto a column of 400 x 1200, scrolled to its top.
        GameObject* view = GameObject::Create("view", root);
        view->SetSize({400, 400});
        view->AddComponent<engine::Image>();
        content = GameObject::Create("content", view);
        content->SetSize({400, 1200});
        content->AddComponent<engine::Image>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->content.Reset(content);
        scroll->horizontal = false;
        // Puts the content at its top before the listener is added, so this move stays out of
        // reported.
        scroll->SetContentOffset({0, 0});
        scroll->AddValueChangedListener([this](Vec2 position) { reported.push_back(position); });
    }
    // Presses at the centre, drags through the threshold and then by `by`, one move per frame.
    void Drag(Vec2 by, int steps = 10, bool release = true) {
        backend->PointerDown(0, 0);
        // This move only gets the drag past the threshold; its 20 units do not scroll. Dragging by
        // 300 ends at y = 320 and gives an offset of 300.
        backend->PointerMove(0, 20);
        for (int i = 1; i <= steps; ++i) backend->PointerMove(by.x * i / steps, 20 + by.y * i / steps);
        if (release) backend->PointerUp(by.x, 20 + by.y);
        // One frame each for the press, the threshold move, every step and the release: 10 steps
        // with a release take 13 frames.
        Frames(steps + 2 + (release ? 1 : 0));
    }
    // Runs at least one frame and stops at the first after which the loop has nothing to animate.
    // The default limit of 600 frames is ten seconds at this step; false means something was still
    // moving.
    bool Settles(int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            loop->Frame();
            if (!loop->Animating()) return true;
        }
        return false;
    }

    GameObject* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vec2> reported;
};

TEST_F(ScrollRectTest, TheContentStartsAtItsTopLeftAndFollowsTheFinger) {
    // The view's top edge is at 200 and the content's half height is 600, so its centre sits at
    // 200 - 600 = -400.
    EXPECT_EQ(content->localPosition().y, -400) << "top edges together";
    // Content size less view size: 1200 - 400 = 800 down, 400 - 400 = 0 across.
    EXPECT_EQ(scroll->scrollRange(), (Vec2{0, 800}));
    // The vertical value runs from 1 at the top to 0 at the bottom, against the direction of the
    // offset.
    EXPECT_EQ(scroll->normalizedPosition(), (Vec2{0, 1}));
    // Without this the view would coast on after the release and the offset would not be the
    // drag's 300.
    scroll->inertia = false;
    Drag({150, 300});
    EXPECT_NEAR(scroll->contentOffset().y, 300, 0.01f);
    EXPECT_EQ(scroll->contentOffset().x, 0) << "a view that scrolls up and down ignores the sideways part";
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-4f);
    ASSERT_FALSE(reported.empty());
    EXPECT_NEAR(reported.back().y, scroll->verticalNormalizedPosition(), 1e-6f);
    EXPECT_TRUE(Settles()) << "without inertia a released view is still";
}

TEST_F(ScrollRectTest, TheEndsHoldOrGiveAndSpringBack) {
    struct Case {
        const char* name;
        ScrollRect::MovementType movement;
        Vec2 pull;
        float whileHeldLow, whileHeldHigh;  // the offset while the finger holds past the end
        float settled;
    };
    // The elastic bounds leave out both the end and the finger's full pull: for 1200 the offset
    // must pass 800 yet stay short of 1200, so the view gives but resists.
    const std::vector<Case> cases = {
        {"clamped, past the bottom end", ScrollRect::MovementType::Clamped, {0, 1200}, 800, 800, 800},
        {"clamped, past the top end", ScrollRect::MovementType::Clamped, {0, -300}, 0, 0, 0},
        {"elastic, past the bottom end", ScrollRect::MovementType::Elastic, {0, 1200}, 801, 1199, 800},
        {"elastic, past the top end", ScrollRect::MovementType::Elastic, {0, -300}, -299, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Set after SetUp, which has just made a new scroll view with its default movement.
        scroll->movementType = c.movement;
        Drag(c.pull, 10, false);
        const float held = scroll->contentOffset().y;
        EXPECT_GE(held, c.whileHeldLow);
        EXPECT_LE(held, c.whileHeldHigh);
        // Releases exactly where the last move ended, so lifting the finger adds no pull of its
        // own.
        backend->PointerUp(c.pull.x, 20 + c.pull.y);
        ASSERT_TRUE(Settles());
        EXPECT_NEAR(scroll->contentOffset().y, c.settled, 0.01f);
        EXPECT_EQ(scroll->velocity(), Vec2{});
    }
}

TEST_F(ScrollRectTest, AFlickCoastsOnSlowingDownAndStopsInsideTheRange) {
    // Three moves of 100 units each, one per frame, are fast enough to leave a clear speed at the
    // release.
    Drag({0, 300}, 3);
    const float released = scroll->contentOffset().y;
    EXPECT_GT(scroll->velocity().y, 1000) << "the drag's speed carries on";
    // Ten frames are a sixth of a second, short enough that the view should still be coasting.
    Frames(10);
    const float coasted = scroll->contentOffset().y;
    EXPECT_GT(coasted, released + 50);
    ASSERT_TRUE(Settles());
    EXPECT_GT(scroll->contentOffset().y, coasted);
    EXPECT_LE(scroll->contentOffset().y, 800.0f);
    EXPECT_EQ(scroll->velocity(), Vec2{});
}

TEST_F(ScrollRectTest, PositionsSetInCodeStayInsideTheRange) {
    // Offset is (1 - y) * 800, so 0.5 gives 400. Values beyond the ends, -2 and 3, count as 0 and
    // 1.
    const struct {
        Vec2 normalized;
        float offset;
    } cases[] = {{{0, 0}, 800}, {{0, 0.5f}, 400}, {{0, 1}, 0}, {{0, -2}, 800}, {{0, 3}, 0}};
    for (const auto& c : cases) {
        scroll->SetNormalizedPosition(c.normalized);
        EXPECT_NEAR(scroll->contentOffset().y, c.offset, 0.01f) << c.normalized.y;
    }
    scroll->SetContentOffset({0, 5000});
    EXPECT_EQ(scroll->contentOffset().y, 800);
    // A content that fits the view does not move.
    content->SetSize({400, 300});
    scroll->SetContentOffset({0, 0});
    // A height of 300 in a view of 400 would give -100; the range stops at 0 instead.
    EXPECT_EQ(scroll->scrollRange(), (Vec2{0, 0}));
    // Asks for the bottom end, which for content that fits is the same place as the top.
    scroll->SetNormalizedPosition({0, 0});
    EXPECT_EQ(scroll->contentOffset(), (Vec2{0, 0}));
}

TEST_F(ScrollRectTest, ContentOutsideTheViewTakesNoPointer) {
    // The content's lower part is below the view: a press there goes past the hidden content.
    GameObject* below = GameObject::Create("below", content);
    below->SetLocalPosition({0, -500, 0});
    below->SetSize({400, 200});
    below->AddComponent<engine::Image>();
    // The view ends at y = -200 and the content reaches down to -1000, so this point lies on the
    // content but outside the view.
    EXPECT_EQ(engine::EventSystem::Instance().Raycast({0, -300}), nullptr);
    // Both the view's own image and the content cover this point; the content, as the child, takes
    // it.
    EXPECT_EQ(engine::EventSystem::Instance().Raycast({0, 100})->gameObject(), content);
}

TEST_F(ScrollRectTest, AViewMadeFromATemplateFindsItsContentByPath) {
    // Must come before Instantiate, which looks up "ScrollRect" by its registered name.
    engine::ComponentRegistry::RegisterEngineTypes();
    GameObject* made = engine::Instantiate(nlohmann::json::parse(R"({
        "name": "List", "size": [300, 300],
        "components": [{"type": "ScrollRect", "content": "Viewport/Content", "movementType": "clamped", "horizontal": false}],
        "children": [{"name": "Viewport", "size": [300, 300], "children": [{"name": "Content", "size": [300, 900]}]}]
    })"));
    ASSERT_NE(made, nullptr);
    auto* list = made->GetComponent<ScrollRect>();
    ASSERT_NE(list, nullptr);
    // The path starts from the object that carries the scroll view, not from the scene's root.
    EXPECT_EQ(list->content.get(), made->FindChild("Viewport/Content"));
    EXPECT_EQ(list->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_FALSE(list->horizontal);
    // The content's height of 900 less the 300 it is seen through.
    EXPECT_EQ(list->scrollRange(), (Vec2{0, 600}));
}
