/*
 * Runs CommonFunction's trigger and store-page helpers inside the headless engine of CoreTest. The
 * first test builds a small UI scene, registers listeners, sends a press and release through the
 * backend and reads the order in which the listeners ran. The second steers the fixture's
 * recording bridge through its table of answers and looks at the recorded calls and the log.
 */
#include "core/CommonFunction.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "tests/core/CoreFixture.h"

namespace {

class CommonFunctionSceneTest : public CoreTest {
protected:
    // A square image of 200 units at the canvas centre, under a UI root.
    engine::GameObject* Square() {
        engine::GameObject* root = engine::GameObject::Create("UIRoot");
        root->AddComponent<engine::Canvas>();
        engine::GameObject* square = engine::GameObject::Create("square", root);
        square->SetSize({200, 200});
        square->AddComponent<engine::Image>();
        return square;
    }
};

}  // namespace

TEST_F(CommonFunctionSceneTest, TriggerListenersHearTheirEventKindInTheOrderTheyWereAdded) {
    engine::GameObject* square = Square();
    std::vector<std::string> heard;
    CommonFunction::AddTriggersListener(square, EventTriggerType::PointerClick, [&](engine::PointerEventData&) { heard.push_back("click 1"); });
    CommonFunction::AddTriggersListener(square, EventTriggerType::PointerDown, [&](engine::PointerEventData&) { heard.push_back("down"); });
    CommonFunction::AddTriggersListener(square, EventTriggerType::PointerClick, [&](engine::PointerEventData&) { heard.push_back("click 2"); });
    CommonFunction::AddTriggersListener(square, EventTriggerType::EndDrag, [&](engine::PointerEventData&) { heard.push_back("end drag"); });
    // Looks for triggers below the square as well, so a second one added anywhere in its subtree
    // would be noticed.
    std::vector<EventTrigger*> triggers;
    square->GetComponentsInChildren(triggers);
    ASSERT_EQ(triggers.size(), 1u) << "the trigger is added once and reused";
    EXPECT_EQ(square->GetComponent<EventTrigger>()->triggers.size(), 4u);

    // Press and release at one point make a click and no drag, so the EndDrag listener stays
    // silent. "down" comes first although it was added second, because the order of adding counts
    // within one event kind.
    backend->PointerDown(50, 50);
    backend->PointerUp(50, 50);
    // The frames have to run before heard is read.
    Frames(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "click 1", "click 2"}));
}

TEST_F(CommonFunctionSceneTest, TheStorePageOpensThroughTheActivityOrFallsBackToTheWebPage) {
    struct Case {
        const char* name;
        const char* answer;
        bool web;
    };
    // An empty answer is also what the bridge gives for a method without an entry, so it counts as
    // success; "false" is what leads to the web page.
    for (const Case c : {Case{"the activity opens it", "", false}, Case{"the activity cannot", "false", true}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one bridge, so the calls of the first must be cleared before the
        // second.
        bridge->calls.clear();
        bridge->answers["startActivity"] = c.answer;
        LogLines lines(engine::LogType::Log);
        CommonFunction::OpenAPPinMarket("com.orvane.match");
        // The activity is tried exactly once in both cases, also when the web page follows.
        EXPECT_EQ(bridge->calls, (std::vector<std::string>{"startActivity(android.intent.action.VIEW, market://details?id=com.orvane.match)"}));
        EXPECT_EQ(lines.Contains("https://market.android.com/details?id=com.orvane.match"), c.web);
    }
    // The application owns the bridge, so replacing it leaves the fixture's raw pointer dangling;
    // it is cleared right after.
    engine::Application::SetJavaBridge(nullptr);
    bridge = nullptr;
    LogLines lines(engine::LogType::Log);
    CommonFunction::OpenAPPinMarket("com.orvane.match");
    EXPECT_TRUE(lines.Contains("https://market.android.com/details?id=com.orvane.match")) << "no activity at all";
}
