/*
 * Feeds queued pointer events through a headless engine and checks which objects hear which
 * events, and in what order. Squares under a root canvas carry a recorder that writes to one log
 * shared by the whole fixture, so a single comparison shows both receiver and sequence. Queued
 * events are taken one per frame, so a test has to run at least as many frames as it queued
 * events. Tests with several cases rebuild the world and empty the log between them.
 */
#include "engine/Canvas.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Image.h"
#include "tests/engine/EngineFixture.h"

using engine::GameObject;
using engine::PointerEventData;

namespace {

// Writes every pointer event it receives as "<name>.<event>".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    // Has to be set before the first event arrives, since Note uses it unchecked; Square does so
    // on creation.
    std::vector<std::string>* log = nullptr;
    // Runs after the press has been noted, so the log keeps that line even when the callback
    // destroys the object.
    std::function<void()> onDown;
    void Note(const char* what) { log->push_back(gameObject()->name() + "." + what); }
    void OnPointerDown(PointerEventData&) override {
        Note("down");
        if (onDown) onDown();
    }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
};

// Hears only the drag's beginning and end, beside a component on the same object that drags.
class DragWatcher : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
    // A fixed prefix instead of the object's name, because the recorder on the same object already
    // writes under that name.
    void OnBeginDrag(PointerEventData&) override { log->push_back("watcher.begin"); }
    void OnEndDrag(PointerEventData&) override { log->push_back("watcher.end"); }
};

}  // namespace

// The helpers are public because the case tables call them from lambdas through a PointerTest
// reference, which protected access would refuse.
class PointerTest : public EngineTest {
public:
    // A square of 200 canvas units at (x, y) with an image, under parent.
    GameObject* Square(const char* name, GameObject* parent, float x = 0, float y = 0, bool handler = true) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition({x, y, 0});
        object->SetSize({200, 200});
        object->AddComponent<engine::Image>();
        // Without a recorder the square can still be hit but hears nothing itself, which the tests
        // of passing events to a parent need.
        if (handler) object->AddComponent<Recorder>()->log = &log;
        return object;
    }
    GameObject* Layer(const char* name, int order) {
        GameObject* layer = GameObject::Create(name, root);
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        // With this set, the sorting order decides against other layers; otherwise the place in
        // the hierarchy does.
        canvas->overrideSorting = true;
        return layer;
    }
    void Tap(float x, float y) {
        backend->PointerDown(x, y);
        backend->PointerUp(x, y);
        // One frame for the press and one for the release.
        Frames(2);
    }
    void SetUp() override {
        EngineTest::SetUp();
        // The log belongs to the fixture and not to the engine, so it would carry lines over when
        // a test calls SetUp again.
        log.clear();
        root = GameObject::Create("UIRoot");
        root->AddComponent<engine::Canvas>();
    }

    GameObject* root = nullptr;
    std::vector<std::string> log;
};

TEST_F(PointerTest, ATapIsPressReleaseClick) {
    Square("button", root);
    Tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"button.enter", "button.down", "button.up", "button.click"}));
}

TEST_F(PointerTest, ThePointerEntersAndLeavesTheTopMostElement) {
    Square("left", root, -300);
    GameObject* right = Square("right", root, 300);
    Square("face", right, 0, 0, false);  // a child without handlers hovers for its parent
    // Left covers x from -400 to -200 and right from 200 to 400, so this move and the next stay on
    // left, and the last one is above both.
    backend->PointerMove(-300, 0);
    backend->PointerMove(-250, 0);  // still over the same element: nothing new
    backend->PointerMove(300, 0);
    backend->PointerMove(0, 600);   // over nothing
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"left.enter", "left.exit", "right.enter", "right.exit"}));

    // A finger is over an element only while it touches: lifting it leaves.
    log.clear();
    // Built by hand because the touch flag has to be set. A raw event carries a screen position,
    // so the point is converted first.
    engine::InputEvent down{engine::InputEvent::Type::PointerDown}, up{engine::InputEvent::Type::PointerUp};
    down.position = up.position = engine::Camera::WorldToScreenPoint({-300, 0});
    down.touch = up.touch = true;
    backend->Push(down);
    backend->Push(up);
    Frames(2);
    // The exit comes in the frame of the release, after the click. A mouse tap has no exit, since
    // the pointer stays where it is.
    EXPECT_EQ(log, (std::vector<std::string>{"left.enter", "left.down", "left.up", "left.click", "left.exit"}));
}

TEST_F(PointerTest, AnEventReachesEveryHandlerOnTheObjectThatTakesIt) {
    GameObject* list = Square("list", root);
    // Added after the recorder, and so it hears each shared event second.
    list->AddComponent<DragWatcher>()->log = &log;
    backend->PointerDown(0, 0);
    // Far enough to start a drag, yet on the square's top edge, which still counts as over it: no
    // exit is heard. The drag also rules out a click on release.
    backend->PointerMove(0, 100);
    backend->PointerUp(0, 100);
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"list.enter", "list.down", "list.begin", "watcher.begin", "list.drag",
                                             "list.up", "list.end", "watcher.end"}));
}

TEST_F(PointerTest, InputReportsThePrimaryPointersPressAndReleaseForOneFrame) {
    struct Seen {
        bool down, up, held;
    };
    std::vector<Seen> frames;
    backend->PointerDown(0, 0);
    backend->PointerMove(5, 0);
    backend->PointerUp(5, 0);
    // The flags are read after each frame, as they hold for that frame alone. The press, the move
    // and the release fill the first three, and the fourth shows that nothing lingers.
    for (int i = 0; i < 4; ++i) {
        loop->Frame();
        frames.push_back({engine::Input::GetPointerDown(), engine::Input::GetPointerUp(), engine::Input::pointerHeld()});
    }
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_TRUE(frames[0].down && !frames[0].up && frames[0].held);
    EXPECT_TRUE(!frames[1].down && !frames[1].up && frames[1].held);
    // In the frame of the release the pointer already counts as no longer held.
    EXPECT_TRUE(!frames[2].down && frames[2].up && !frames[2].held);
    EXPECT_TRUE(!frames[3].down && !frames[3].up && !frames[3].held);
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndEndsWithoutAClick) {
    Square("block", root);
    backend->PointerDown(0, 0);
    backend->PointerMove(2, 0);     // inside the threshold: no drag yet
    // This one move causes the exit, the beginning of the drag and the first drag event; the next
    // move adds only another drag.
    backend->PointerMove(300, 0);
    backend->PointerMove(400, 0);
    backend->PointerUp(400, 0);
    Frames(6);
    // The pointer leaves the block on its way; the drag goes on regardless.
    EXPECT_EQ(log, (std::vector<std::string>{"block.enter", "block.down", "block.exit", "block.begin", "block.drag",
                                             "block.drag", "block.up", "block.end"}));
}

TEST_F(PointerTest, AReleaseAwayFromThePressedElementIsNoClick) {
    Square("left", root, -300);
    Square("right", root, 300);
    backend->PointerDown(-300, 0);
    // The release itself carries the pointer to the other square, so left hears the up but no
    // click, and right only an enter.
    backend->PointerUp(300, 0);
    Frames(2);
    // No move came between press and release, so nothing was dragged either.
    EXPECT_EQ(log, (std::vector<std::string>{"left.enter", "left.down", "left.up", "left.exit", "right.enter"}));
}

TEST_F(PointerTest, TheTopMostElementTakesTheEvent) {
    struct Case {
        const char* name;
        std::function<void(PointerTest&)> build;
        // Null when nobody may hear the tap.
        const char* receiver;
    };
    const std::vector<Case> cases = {
        {"the later sibling is on top", [](PointerTest& t) {
             // Both squares lie at the same spot, so only the order of creation tells them apart.
             t.Square("under", t.root);
             t.Square("over", t.root);
         }, "over"},
        {"a higher layer wins over a later sibling", [](PointerTest& t) {
             // Made first, so by hierarchy alone it would lie below; its order of 20 against 0
             // lifts it.
             GameObject* top = t.Layer("Top", 20);
             GameObject* bottom = t.Layer("Bottom", 0);
             t.Square("onTop", top);
             t.Square("onBottom", bottom);
         }, "onTop"},
        {"an image that takes no rays lets them through", [](PointerTest& t) {
             t.Square("under", t.root);
             t.Square("glass", t.root)->GetComponent<engine::Image>()->raycastTarget = false;
         }, "under"},
        {"a group that blocks no rays lets them through", [](PointerTest& t) {
             t.Square("under", t.root);
             t.Square("faded", t.root)->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         }, "under"},
        {"a graphic without a handler passes the event to its parent's handler", [](PointerTest& t) {
             GameObject* cell = t.Square("cell", t.root);
             // The face is hit first, but the enter, press and click all go to the cell.
             t.Square("face", cell, 0, 0, false);
         }, "cell"},
        {"a top-most graphic without any handler swallows the event", [](PointerTest& t) {
             t.Square("under", t.root);
             // The search for a handler climbs from the hit graphic to its parents and never drops
             // to what lies beneath, so the square below hears nothing.
             t.Square("cover", t.root, 0, 0, false);
         }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.build(*this);
        Tap(0, 0);
        if (c.receiver) {
            // A string, because two C strings cannot be joined with plus.
            const std::string name = c.receiver;
            EXPECT_EQ(log, (std::vector<std::string>{name + ".enter", name + ".down", name + ".up", name + ".click"}));
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

// The hit order is kept between taps; each change below must reach the next tap all the same.
TEST_F(PointerTest, TheNextTapSeesEveryChangeMadeSinceTheLast) {
    struct Case {
        const char* name;
        std::function<void(PointerTest&)> change;
        const char* receiver;
    };
    const std::vector<Case> cases = {
        {"the upper layer's sorting order falls below", [](PointerTest& t) {
             // Below the 0 of the lower layer; the case after this one goes the other way and
             // lifts the lower layer above 10.
             t.root->FindChild("High")->GetComponent<engine::Canvas>()->sortingOrder = -5;
         }, "under"},
        {"the lower layer's sorting order rises", [](PointerTest& t) {
             t.root->FindChild("Low")->GetComponent<engine::Canvas>()->sortingOrder = 30;
         }, "under"},
        {"the upper layer stops overriding the order, and the later layer wins", [](PointerTest& t) {
             // The 10 no longer counts, so the layer falls back to its place in the hierarchy,
             // ahead of Low and thus beneath it.
             t.root->FindChild("High")->GetComponent<engine::Canvas>()->overrideSorting = false;
         }, "under"},
        {"the upper layer's canvas is switched off", [](PointerTest& t) {
             t.root->FindChild("High")->GetComponent<engine::Canvas>()->SetEnabled(false);
         }, "under"},
        {"the upper square is hidden", [](PointerTest& t) { t.root->FindChild("High/over")->SetActive(false); }, "under"},
        {"the upper square is destroyed", [](PointerTest& t) { GameObject::Destroy(t.root->FindChild("High/over")); }, "under"},
        {"the upper square stops blocking rays", [](PointerTest& t) {
             t.root->FindChild("High/over")->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
         }, "under"},
        {"the lower square moves into the upper layer, last", [](PointerTest& t) {
             // Moving to a new parent puts the square last among its children, so it lies over the
             // one already there. Both layers share a centre, so it stays under the tap.
             t.root->FindChild("Low/under")->SetParent(t.root->FindChild("High"));
         }, "under"},
        {"a new square is made on top", [](PointerTest& t) { t.Square("newcomer", t.root->FindChild("High")); }, "newcomer"},
        {"the upper square moves away", [](PointerTest& t) { t.root->FindChild("High/over")->SetLocalPosition({400, 0, 0}); }, "under"},
    };
    // Only clicks are compared, because enters and exits depend on where the pointer rested when
    // the change came.
    const auto clicks = [](const std::vector<std::string>& log) {
        std::vector<std::string> clicked;
        for (const std::string& line : log)
            if (line.ends_with(".click")) clicked.push_back(line);
        return clicked;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The upper layer comes first in the hierarchy: only its sorting order puts it on top.
        Square("over", Layer("High", 10));
        Square("under", Layer("Low", 0));
        // This tap makes the engine work out a hit order, which the change then has to overrule.
        Tap(0, 0);
        // An assertion, since a wrong receiver here would make the second tap prove nothing.
        ASSERT_EQ(clicks(log), std::vector<std::string>{"over.click"});
        c.change(*this);
        // Gives the change a frame to take effect, and the log is emptied after it so that only
        // the second tap counts.
        Frames(1);
        log.clear();
        Tap(0, 0);
        EXPECT_EQ(clicks(log), std::vector<std::string>{std::string(c.receiver) + ".click"});
    }
}

TEST_F(PointerTest, AnElementDestroyedWhilePressedGetsNothingMore) {
    GameObject* block = Square("block", root);
    // Destroys the object from within its own press handler, while the event is still being
    // delivered. The pointer is captured by value, as the callback runs later, during a frame.
    block->GetComponent<Recorder>()->onDown = [block] { GameObject::Destroy(block); };
    backend->PointerDown(0, 0);
    backend->PointerMove(300, 0);
    backend->PointerUp(300, 0);
    Frames(4);
    // The move and release would otherwise bring exit, begin, drag, up and end.
    EXPECT_EQ(log, (std::vector<std::string>{"block.enter", "block.down"}));
    // The event system must also let go of the destroyed object, not just stop sending to it.
    EXPECT_FALSE(engine::EventSystem::Instance().pressed());
}
