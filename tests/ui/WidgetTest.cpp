// The button and text widgets, made from template data and pressed through the engine's pointer events.
#include "engine/AudioSource.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "ui/Widgets/TextFit.h"
#include "ui/Widgets/UIButton.h"
#include "ui/Widgets/UIText.h"
#include "tests/ui/UiFixture.h"

namespace {

// Makes buttons and captions from JSON on the middle canvas, drives them with simulated touches,
// and checks what state they settle in. A touch sent to the back end reaches a button as frames
// run, so clicks and presses are read only after frames have passed. The same frames tick the
// scheduler that times the cool-down, so waiting in game time is what lets it expire. Buttons made
// in one test share one click count, which starts at zero because gtest builds a new fixture for
// each test. The text-fitting test needs no scene and uses no fixture.
class WidgetTest : public UiTest {
protected:
    // A 300 x 120 button on the middle layer, made from template data.
    UIButton* MakeButton(const std::string& fields) {
        // The extra fields are spliced in right after the component's type, so they must be empty
        // or start with a comma: `, "cdTimer": 1` gives `{"type": "UIButton", "cdTimer": 1}`.
        // Anything else makes the JSON invalid and the parse throws.
        const auto data = nlohmann::json::parse(R"({"name": "Button", "size": [300, 120],
            "components": [{"type": "Image"}, {"type": "UIButton")" + fields + "}]}");
        engine::GameObject* object = engine::Instantiate(data, screens->MiddleCanvas());
        auto* button = object->GetComponent<UIButton>();
        button->AddListener([this] { ++clicks; });
        return button;
    }
    int clicks = 0;
};

}  // namespace

TEST_F(WidgetTest, AButtonWithACoolDownIgnoresTapsUntilItsTimerFires) {
    UIButton* button = MakeButton(R"(, "cdTimer": 1)");
    EXPECT_EQ(button->CDTimer(), 1.0f);
    Tap(button->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->coolingDown());
    EXPECT_FALSE(button->gameObject()->GetComponent<engine::Image>()->raycastTarget) << "its image takes no touches";
    // Ten frames of 0.05 s. With the two frames of each tap, the second tap ends about 0.7 s after
    // the first press, still inside the one-second cool-down; the next half second takes it to
    // about 1.2 s.
    Seconds(0.5);
    Tap(button->gameObject());
    EXPECT_EQ(clicks, 1) << "ignored during the cool-down";
    Seconds(0.5);
    EXPECT_FALSE(button->coolingDown());
    Tap(button->gameObject());
    EXPECT_EQ(clicks, 2) << "pressable again after one second";

    // The third tap started a new cool-down, so exactly one timer is pending when the button is
    // destroyed. A frame runs before the count is read again.
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 1u);
    engine::GameObject::Destroy(button->gameObject());
    Frames(1);
    EXPECT_EQ(Scheduler::Instance().TimerCount(), 0u) << "destroying it during the cool-down leaves no timer";
}

TEST_F(WidgetTest, TheCoolDownStepComesAndGoesWithItsTime) {
    UIButton* button = MakeButton("");
    Tap(button->gameObject());
    Tap(button->gameObject());
    EXPECT_EQ(clicks, 2) << "no cool-down by default";
    button->SetCDTimer(0.5f);
    Tap(button->gameObject());
    Tap(button->gameObject());
    EXPECT_EQ(clicks, 3);
    // Twelve frames, 0.6 s, outlast the 0.5 s cool-down begun by the third click. Without this
    // wait the next taps could still be ignored, whatever the new time is.
    Seconds(0.6);
    button->SetCDTimer(0);
    Tap(button->gameObject());
    Tap(button->gameObject());
    // With the time back at zero both taps count: 3 + 2 = 5.
    EXPECT_EQ(clicks, 5);
}

TEST_F(WidgetTest, AClickSettlesTheSoundNameAndPlaysNothing) {
    UIButton* button = MakeButton("");
    EXPECT_TRUE(button->hasSoundListener());
    EXPECT_TRUE(button->btnSound().empty());
    Tap(button->gameObject());
    // The name stays empty until the first click, which fills in the default.
    EXPECT_EQ(button->btnSound(), UIButton::DEFAULT_BTN_SOUND);
    std::vector<engine::AudioSource*> players;
    for (const auto& root : engine::Scene::Current().roots()) root->GetComponentsInChildren(players, true);
    EXPECT_TRUE(players.empty()) << "a click makes no sound player";

    UIButton* named = MakeButton(R"(, "btnSound": "pop")");
    // The two arguments act independently: the empty name is dropped, yet the flag still switches
    // the sound listener off.
    named->SetBtnSound("", false);
    EXPECT_EQ(named->btnSound(), "pop") << "an empty name keeps the old one";
    EXPECT_FALSE(named->hasSoundListener());
    named->SetBtnSound("ding", true);
    EXPECT_EQ(named->btnSound(), "ding");
    EXPECT_TRUE(named->hasSoundListener());
}

TEST_F(WidgetTest, PressReportsDownAndUp) {
    UIButton* button = MakeButton("");
    std::vector<bool> presses;
    button->onPress = [&](bool down) { presses.push_back(down); };
    const engine::Vec3 at = button->gameObject()->position();
    backend->PointerDown(at.x, at.y);
    Frames(1);
    EXPECT_EQ(presses, (std::vector<bool>{true}));
    // The button is 300 wide, so its edge is 150 from the centre and a release 500 to the right
    // lands well outside. The release is still reported to the button that was pressed.
    backend->PointerUp(at.x + 500, at.y);
    Frames(1);
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, 0) << "released elsewhere, no click";
}

TEST_F(WidgetTest, AGreyTextTakesItsGreyColourAndItsOutlineFollowsTheState) {
    const auto data = nlohmann::json::parse(R"({"name": "Caption", "components": [{"type": "UIText", "text": "Go",
        "color": "#FFFFFF", "colorGray": "#808080", "outline": "#224466", "outlineWidth": 2}]})");
    auto* text = engine::Instantiate(data, screens->MiddleCanvas())->GetComponent<UIText>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->hasOutline());
    EXPECT_EQ(text->outlineColor.Normal, engine::Color::FromHex(0x224466));
    EXPECT_EQ(text->outlineColor.Gray, engine::Color::FromHex(0x224466)) << "both outline colours start as the outline's";
    text->outlineColor.Gray = engine::Color::FromHex(0x555555);
    text->SetGray(true);
    // Going grey overwrites the normal text colour with the grey one, so the former white is not
    // kept. That is why leaving grey below restores the outline only, and white has to be set
    // again.
    EXPECT_EQ(text->colorNormal(), engine::Color::FromHex(0x808080));
    // The qualified name is needed because UIText has its own outlineColor, a Normal and Gray
    // pair, which hides the single colour of the base class.
    EXPECT_EQ(text->engine::Text::outlineColor, engine::Color::FromHex(0x555555));
    text->SetGray(false);
    EXPECT_EQ(text->engine::Text::outlineColor, engine::Color::FromHex(0x224466));
    EXPECT_EQ(text->colorNormal(), engine::Color::FromHex(0x808080)) << "leaving grey does not change the text colour";
    text->SetColorNormal(engine::Color::White());
    EXPECT_EQ(text->color, engine::Color::White());
}

TEST(TextFitTest, LongTextsShrinkOrWrapToTheirBox) {
    // A Latin letter counts as half an em and an ideograph as a whole one: 4 x 0.5 = 2.
    EXPECT_EQ(TextFit::Ems("abcd"), 2.0f);
    EXPECT_EQ(TextFit::Ems("确定"), 2.0f);
    EXPECT_EQ(TextFit::FitSize("确定", 40, 1000), 40) << "a text that fits keeps its size";
    // Four ems at 40 need 160, so the size drops to 100 / 4 = 25.
    EXPECT_EQ(TextFit::FitSize("确定确定", 40, 100), 25);
    EXPECT_EQ(TextFit::FitSize("ab\n确定确定", 40, 100), 25) << "the widest line decides";
    // Four lines share a height of 116, 29 for each, which brings the size down to 20 although the
    // width has room to spare.
    EXPECT_EQ(TextFit::FitSize("a\nb\nc\nd", 40, 1000, 116), 20) << "and the lines must fit the height";
    EXPECT_EQ(TextFit::FitSize("", 40, 0), 40);

    struct Case {
        const char* text;
        float width;
        const char* wrapped;
    };
    // At size 40 a Latin letter or space takes 20. The 13 characters need exactly 260, so an exact
    // fit does not wrap; at 150 "one two" (140) still fits. A single word is never split, even
    // when too wide, while ideographs may break between any two. Existing line breaks stay, and
    // each line is measured by itself.
    for (const Case& c : {Case{"one two three", 260, "one two three"},
                          Case{"one two three", 150, "one two\nthree"},
                          Case{"one two three", 100, "one\ntwo\nthree"},
                          Case{"unbreakable", 20, "unbreakable"},
                          Case{"确定要放弃本局", 80, "确定\n要放\n弃本\n局"},
                          Case{"Give up?\nAll lost", 170, "Give up?\nAll lost"},
                          Case{"", 50, ""}})
        EXPECT_EQ(TextFit::Wrap(c.text, 40, c.width), c.wrapped) << c.text << " in " << c.width;
}
