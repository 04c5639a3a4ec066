/*
 * Plays small clips, written as JSON, on a headless engine that advances a quarter of a second per
 * frame, and checks the values they set and the events they send. The fixture puts an Animator and
 * a Listener on one object with a Face child, so curves can be read from the objects, and event
 * order and timing from the Listener's list. The last test needs no engine: it asks a clip
 * directly how long its look stays the same.
 */
#include "engine/Animator.h"
#include "engine/Assets.h"
#include "engine/Image.h"
#include "nlohmann/json.hpp"
#include "tests/engine/EngineFixture.h"

using engine::GameObject;

namespace {

// Receives the clip events sent to its object.
class Listener : public engine::Component {
public:
    std::vector<std::string> heard;
    bool OnMessage(const std::string& method, const std::string& argument) override {
        // The frame number is part of the entry, so one comparison checks order and timing: an
        // event at 0.5 s reads "OnHalf()@2".
        heard.push_back(method + "(" + argument + ")@" + std::to_string(engine::Time::frameCount()));
        return true;
    }
};

// Malformed JSON throws in parse; a clip that FromJson turns down comes back null, and the test
// fails with the error text.
std::shared_ptr<engine::AnimationClip> Clip(const char* json) {
    std::string error;
    auto clip = engine::AnimationClip::FromJson(nlohmann::json::parse(json), error);
    EXPECT_TRUE(clip) << error;
    return clip;
}

}  // namespace

class AnimatorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto controller = std::make_shared<engine::AnimatorController>();
        // The clip gives no length, so it ends with its last key, at 1 s. Its events are listed
        // latest first on purpose of order: they must still be sent by time.
        controller->states.emplace_back("MergeDown", Clip(R"({
            "curves": [{"property": "scale", "keys": [[0, 1, 1], [1, 0, 0]]},
                       {"path": "Face", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}],
            "events": [{"time": 1, "function": "OnMergeDown", "argument": "end"},
                       {"time": 0.5, "function": "OnHalf"}]})"));
        controller->states.emplace_back("Idle", Clip(R"({"loop": true, "length": 0.5,
            "curves": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}],
            "events": [{"time": 0.25, "function": "Tick"}]})"));
        object = GameObject::Create("block");
        face = GameObject::Create("Face", object);
        face->AddComponent<engine::Image>();
        listener = object->AddComponent<Listener>();
        animator = object->AddComponent<engine::Animator>();
        animator->controller = controller;
    }

    GameObject* object = nullptr;
    GameObject* face = nullptr;
    Listener* listener = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlaysTheStateCurvesAndSendsItsEventsInTimeOrder) {
    animator->Play("MergeDown");
    EXPECT_EQ(object->localScale().x, 1);
    // Two frames make 0.5 s: the scale is halfway from 1 to 0, and the alpha has just reached its
    // last key.
    Frames(2);
    EXPECT_FLOAT_EQ(object->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_EQ(face->GetComponent<engine::Image>()->color.a, 0);
    // Runs to 1.25 s, one frame past the end: the last values must hold and the event at exactly 1
    // s must come once.
    Frames(3);
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnHalf()@2", "OnMergeDown(end)@4"}));
    EXPECT_EQ(object->localScale().x, 0);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_GE(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, ALoopingStateSendsItsEventOncePerLoop) {
    animator->Play("Idle");
    Frames(8);  // two seconds: four loops of half a second
    // Tick falls at 0.25, 0.75, 1.25 and 1.75 s.
    EXPECT_EQ(listener->heard.size(), 4u);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, AnEventHandlerMaySwitchTheStateAtOnce) {
    struct Switcher : engine::Component {
        bool OnMessage(const std::string& method, const std::string&) override {
            // Play is called here from inside the Animator's own event sending, so the state
            // changes while the old clip is being handled.
            if (method == "OnHalf") gameObject()->GetComponent<engine::Animator>()->Play("Idle");
            return true;
        }
    };
    object->AddComponent<Switcher>();
    animator->Play("MergeDown");
    // Six frames make 1.5 s, beyond the 1 s at which MergeDown would have sent its last event had
    // it not been replaced.
    Frames(6);
    EXPECT_EQ(animator->currentState(), "Idle");
    for (const std::string& line : listener->heard) EXPECT_EQ(line.find("OnMergeDown"), std::string::npos);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
    LogLines warnings(engine::LogType::Warning);
    animator->Play("MergeDown");
    animator->Play("NoSuchState");
    EXPECT_EQ(animator->currentState(), "MergeDown");
    EXPECT_TRUE(warnings.Contains("NoSuchState"));
}

// How long a clip's look holds from a time: the frame loop sleeps through that stretch.
TEST(AnimationClipTest, StillUntilIsWhereTheFirstCurveLeavesItsValue) {
    const auto clip = Clip(R"({"length": 4, "curves": [
        {"property": "scale", "keys": [[0.5, 1, 1], [1, 1.2, 1.2], [1.5, 1.2, 1.2], [2, 1.2, 1.2], [2.5, 1, 1]]},
        {"path": "Face", "property": "active", "keys": [[0, 1], [3, 1], [3.5, 0]]}]})");
    struct Case {
        float time, still;
    };
    // The scale holds before its first key, from 1 to 2 across two flat stretches, and after its last key;
    // the step curve shows 1 up to its key at 3.5 and 0 from there.
    for (const Case c : {Case{0, 0.5f}, Case{0.25f, 0.5f}, Case{0.5f, 0.5f}, Case{0.75f, 0.75f}, Case{1, 2},
                         Case{1.75f, 2}, Case{2.25f, 2.25f}, Case{2.5f, 3.5f}, Case{3.5f, 4}, Case{3.75f, 4}}) {
        SCOPED_TRACE(c.time);
        // The earliest change among the curves decides: at 1.75 the scale holds to 2 and the step
        // curve to 3.5, giving 2. A curve already moving gives back the time asked, as at 0.75;
        // with no change left, the answer is the clip's length, 4.
        EXPECT_FLOAT_EQ(clip->StillUntil(c.time), c.still);
    }
}
