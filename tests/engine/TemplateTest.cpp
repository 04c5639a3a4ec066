/*
 * Builds object trees from JSON templates and checks the fields, the wake-up order and the
 * handling of bad data. Component types are looked up by the name they were registered under, so
 * registration comes before any Instantiate. A small component that resolves a child path in Awake
 * serves as the probe: what it bound shows whether the tree was complete by then, and its shared
 * counter shows how many wake-ups took place.
 */
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Instantiate.h"
#include "engine/Text.h"
#include "nlohmann/json.hpp"
#include "tests/engine/EngineFixture.h"

using engine::GameObject;

namespace {

// Binds a child by path in Awake, as the screens do, and counts its wake-ups.
class Binder : public engine::Component {
public:
    std::string path;
    GameObject* bound = nullptr;
    // Shared by all instances and kept between tests, so the fixture sets it back to zero before
    // each one.
    static inline int awakened = 0;
    void Deserialize(const nlohmann::json& data) override { path = data.value("path", path); }
    void Awake() override {
        ++awakened;
        bound = gameObject()->FindChild(path);
    }
};

// The root's Binder names a grandchild, which it can find only if Awake waits for the children. A
// second Binder sits on an inactive child, and one component type is registered nowhere.
constexpr const char* kScreen = R"({
  "name": "Screen",
  "position": [0, 100],
  "size": [1080, 1920],
  "components": [
    {"type": "Canvas", "sortingOrder": 5, "overrideSorting": true},
    {"type": "Binder", "path": "Panel/Txt_Title"}
  ],
  "children": [
    {"name": "Panel", "scale": 0.5, "rotation": 90, "children": [
      {"name": "Txt_Title", "layer": "UI", "size": [400, 80],
       "components": [{"type": "Text", "text": "合成", "fontSize": 52, "color": "#FF8000", "alignment": "left"}]},
      {"name": "Img_Icon", "components": [{"type": "Image", "color": [0, 1, 0, 0.5], "raycastTarget": false}]}
    ]},
    {"name": "Hidden", "active": false, "components": [{"type": "Binder", "path": ""}]},
    {"name": "Btn_Close", "components": [{"type": "Image"}, {"type": "Button", "interactable": false}, {"type": "Unknown"}]}
  ]
})";

}  // namespace

class TemplateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::ComponentRegistry::RegisterEngineTypes();
        engine::ComponentRegistry::Register<Binder>("Binder");
        Binder::awakened = 0;
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithItsFieldsAndWakesItOnceWhole) {
    LogLines errors;
    GameObject* parent = GameObject::Create("MiddleCanvas");
    parent->SetLocalPosition({10, 0, 0});
    GameObject* screen = engine::Instantiate(nlohmann::json::parse(kScreen), parent);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parent(), parent);
    // The parent's (10, 0, 0) plus the template's own [0, 100] gives (10, 100, 0).
    EXPECT_EQ(screen->position(), (engine::Vec3{10, 100, 0}));
    EXPECT_EQ(screen->GetComponent<engine::Canvas>()->sortingOrder, 5);

    GameObject* title = screen->FindChild("Panel/Txt_Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->layer(), "UI");
    EXPECT_EQ(title->size(), (engine::Vec2{400, 80}));
    // A single number for the scale applies to all three axes.
    EXPECT_EQ(screen->FindChild("Panel")->localScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(screen->FindChild("Panel")->localRotation(), 90);
    auto* text = title->GetComponent<engine::Text>();
    EXPECT_EQ(text->text, "合成");
    EXPECT_EQ(text->fontSize, 52);
    EXPECT_EQ(text->alignment, engine::TextAlign::Left);
    EXPECT_EQ(text->color, engine::Color::FromHex(0xFF8000));
    auto* icon = screen->FindChild("Panel/Img_Icon")->GetComponent<engine::Image>();
    EXPECT_EQ(icon->color, (engine::Color{0, 1, 0, 0.5f}));
    EXPECT_FALSE(icon->raycastTarget);
    EXPECT_FALSE(screen->FindChild("Btn_Close")->GetComponent<engine::Button>()->interactable);

    // Awake ran after the whole tree existed, so the binding found its child; the inactive child slept.
    EXPECT_EQ(screen->GetComponent<Binder>()->bound, title);
    // The template holds two Binders, but the one on the inactive child has yet to wake;
    // activating that child below brings the count to 2.
    EXPECT_EQ(Binder::awakened, 1);
    GameObject* hidden = screen->FindChild("Hidden");
    EXPECT_FALSE(hidden->activeSelf());
    hidden->SetActive(true);
    EXPECT_EQ(Binder::awakened, 2);

    // An unknown component type costs one log line and nothing else: the Image and Button listed
    // before it on the same object are in place.
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines.front().find("\"Unknown\""), std::string::npos);
}

TEST_F(TemplateTest, EachInstanceIsItsOwnCopy) {
    LogLines errors;
    const auto data = nlohmann::json::parse(kScreen);
    GameObject* first = engine::Instantiate(data);
    GameObject* second = engine::Instantiate(data);
    first->FindChild("Panel/Txt_Title")->GetComponent<engine::Text>()->text = "changed";
    EXPECT_EQ(second->FindChild("Panel/Txt_Title")->GetComponent<engine::Text>()->text, "合成");
    // With no parent given, each instance becomes a root of the scene.
    EXPECT_EQ(engine::Scene::Current().roots().size(), 2u);
}

TEST_F(TemplateTest, AMissingPictureOrFontIsLoggedOnceHoweverOftenItsTemplateIsMade) {
    LogLines errors;
    const auto data = nlohmann::json::parse(R"({"name": "Tile", "children": [
        {"name": "Img", "components": [{"type": "Image", "sprite": "Image/template_test_no_picture"}]},
        {"name": "Txt", "components": [{"type": "Text", "text": "1", "font": "Font/template_test_no_font"}]}]})");
    for (int i = 0; i < 3; ++i) ASSERT_NE(engine::Instantiate(data), nullptr);
    // Three copies with two missing assets could give six lines; one for each path is expected, in
    // the order in which the template names them.
    EXPECT_EQ(errors.lines, (std::vector<std::string>{"Image/template_test_no_picture asset == null pls check the path",
                                                      "Font/template_test_no_font asset == null pls check the path"}));
}

TEST_F(TemplateTest, AMalformedTemplateIsRefusedWhole) {
    LogLines errors;
    // The fault, a word where a number belongs, sits in the child, so the parent object is already
    // under way when it is met and has to be removed as well.
    const auto bad = nlohmann::json::parse(R"({"name": "Broken", "children": [{"name": "Child", "rotation": "fast"}]})");
    EXPECT_EQ(engine::Instantiate(bad), nullptr);
    EXPECT_FALSE(errors.lines.empty());
    EXPECT_EQ(engine::Scene::Current().objectCount(), 0u) << "no half-built tree is left in the scene";
}

namespace {

// While being made from data, makes an object of its own outside the template, as a component
// that asks for a singleton during its set-up does.
class MakesAnOutsider : public engine::Component {
public:
    // The outsider is no part of the tree that Instantiate returns, so the test reaches it through
    // this pointer.
    static inline engine::Component* outsider = nullptr;
    void Deserialize(const nlohmann::json&) override {
        outsider = GameObject::Create("Outsider")->AddComponent<Binder>();
    }
};

}  // namespace

TEST_F(TemplateTest, AnObjectMadeOutsideATemplateWhileItIsBuiltWakesAtOnce) {
    engine::ComponentRegistry::Register<MakesAnOutsider>("MakesAnOutsider");
    // The type that makes the outsider is listed first, so the outsider appears while the template
    // is still being built and its own Binder is still to come.
    GameObject* made = engine::Instantiate(nlohmann::json::parse(R"({"name": "Screen",
        "components": [{"type": "MakesAnOutsider"}, {"type": "Binder"}]})"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Binder::awakened, 2) << "the template's own binder and the outsider's";
    // Further frames must not wake either Binder a second time, as would happen if the outsider
    // had also been queued with the template's objects.
    Frames(2);
    EXPECT_EQ(Binder::awakened, 2);
    EXPECT_TRUE(MakesAnOutsider::outsider->isActiveAndEnabled());
}
