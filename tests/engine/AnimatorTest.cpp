/*
 * Drives an animator over a parent and child object, a quarter second per frame, and checks the
 * curve values and clip events that come out. The fixture builds two states from JSON and plays
 * neither, so each test starts the one it needs. Events reach a listener component on the animated
 * object, which stamps them with the frame count, so one comparison covers both order and timing.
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
        heard.push_back(method + "(" + argument + ")@" + std::to_string(engine::Time::frameCount()));
        return true;
    }
};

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
        // Scale falls from 1 to 0 over one second while Face fades out in the first half. The
        // later event is listed first, so hearing them in time order shows that their order in the
        // JSON does not matter.
        controller->states.emplace_back("MergeDown", Clip(R"({
            "curves": [{"property": "scale", "keys": [[0, 1, 1], [1, 0, 0]]},
                       {"path": "Face", "property": "alpha", "keys": [[0, 1], [0.5, 0]]}],
            "events": [{"time": 1, "function": "OnMergeDown", "argument": "end"},
                       {"time": 0.5, "function": "OnHalf"}]})"));
        controller->states.emplace_back("Idle", Clip(R"({"loop": true, "length": 0.5,
            "curves": [{"property": "rotation", "keys": [[0, 0], [0.5, 90]]}],
            "events": [{"time": 0.25, "function": "Tick"}]})"));
        object = GameObject::Create("block");
        // The name has to match the path of the alpha curve, and the Image added below gives that
        // curve a colour to fade.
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
    Frames(2);
    EXPECT_FLOAT_EQ(object->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.5f);
    EXPECT_EQ(face->GetComponent<engine::Image>()->color.a, 0);
    Frames(3);
    // At a quarter second per frame, time 0.5 falls in frame 2 and time 1 in frame 4; the fifth
    // frame adds nothing.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"OnHalf()@2", "OnMergeDown(end)@4"}));
    EXPECT_EQ(object->localScale().x, 0);
    EXPECT_FALSE(animator->IsPlaying());
    EXPECT_GE(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, ALoopingStateSendsItsEventOncePerLoop) {
    animator->Play("Idle");
    Frames(8);  // two seconds: four loops of half a second
    // The event at 0.25 comes round at 0.25, 0.75, 1.25 and 1.75 seconds.
    EXPECT_EQ(listener->heard.size(), 4u);
    EXPECT_TRUE(animator->IsPlaying());
}

TEST_F(AnimatorTest, AnEventHandlerMaySwitchTheStateAtOnce) {
    struct Switcher : engine::Component {
        bool OnMessage(const std::string& method, const std::string&) override {
            if (method == "OnHalf") gameObject()->GetComponent<engine::Animator>()->Play("Idle");
            return true;
        }
    };
    object->AddComponent<Switcher>();
    animator->Play("MergeDown");
    // Six frames run past frame 4, where the end event of MergeDown would come if the switch left
    // the old state running.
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
