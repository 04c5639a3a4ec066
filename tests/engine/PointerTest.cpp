#include "engine/Canvas.h"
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
                 public engine::IEndDragHandler {
public:
    std::vector<std::string>* log = nullptr;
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
};

}  // namespace

class PointerTest : public EngineTest {
public:
    // A square of 200 canvas units at (x, y) with an image, under parent.
    GameObject* Square(const char* name, GameObject* parent, float x = 0, float y = 0, bool handler = true) {
        GameObject* object = GameObject::Create(name, parent);
        object->SetLocalPosition({x, y, 0});
        object->SetSize({200, 200});
        object->AddComponent<engine::Image>();
        if (handler) object->AddComponent<Recorder>()->log = &log;
        return object;
    }
    GameObject* Layer(const char* name, int order) {
        GameObject* layer = GameObject::Create(name, root);
        auto* canvas = layer->AddComponent<engine::Canvas>();
        canvas->sortingOrder = order;
        canvas->overrideSorting = true;
        return layer;
    }
    void Tap(float x, float y) {
        backend->PointerDown(x, y);
        backend->PointerUp(x, y);
        Frames(2);
    }
    void SetUp() override {
        EngineTest::SetUp();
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
    EXPECT_EQ(log, (std::vector<std::string>{"button.down", "button.up", "button.click"}));
}

TEST_F(PointerTest, ADragBeginsPastTheThresholdAndEndsWithoutAClick) {
    Square("block", root);
    backend->PointerDown(0, 0);
    backend->PointerMove(2, 0);     // inside the threshold: no drag yet
    backend->PointerMove(300, 0);
    backend->PointerMove(400, 0);
    backend->PointerUp(400, 0);
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"block.down", "block.begin", "block.drag", "block.drag", "block.up", "block.end"}));
}

TEST_F(PointerTest, AReleaseAwayFromThePressedElementIsNoClick) {
    Square("left", root, -300);
    Square("right", root, 300);
    backend->PointerDown(-300, 0);
    backend->PointerUp(300, 0);
    Frames(2);
    // No move came between press and release, so nothing was dragged either.
    EXPECT_EQ(log, (std::vector<std::string>{"left.down", "left.up"}));
}

TEST_F(PointerTest, TheTopMostElementTakesTheEvent) {
    struct Case {
        const char* name;
        std::function<void(PointerTest&)> build;
        const char* receiver;
    };
    const std::vector<Case> cases = {
        {"the later sibling is on top", [](PointerTest& t) {
             t.Square("under", t.root);
             t.Square("over", t.root);
         }, "over"},
        {"a higher layer wins over a later sibling", [](PointerTest& t) {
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
             t.Square("face", cell, 0, 0, false);
         }, "cell"},
        {"a top-most graphic without any handler swallows the event", [](PointerTest& t) {
             t.Square("under", t.root);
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
            const std::string name = c.receiver;
            EXPECT_EQ(log, (std::vector<std::string>{name + ".down", name + ".up", name + ".click"}));
        } else {
            EXPECT_TRUE(log.empty());
        }
    }
}

TEST_F(PointerTest, AnElementDestroyedWhilePressedGetsNothingMore) {
    GameObject* block = Square("block", root);
    block->GetComponent<Recorder>()->onDown = [block] { GameObject::Destroy(block); };
    backend->PointerDown(0, 0);
    backend->PointerMove(300, 0);
    backend->PointerUp(300, 0);
    Frames(4);
    EXPECT_EQ(log, (std::vector<std::string>{"block.down"}));
    EXPECT_FALSE(engine::EventSystem::Instance().pressed());
}
