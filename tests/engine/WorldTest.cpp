// Each engine owns its world: two engines in one process never see each other's objects,
// sequences, tweens, clocks, input, camera or quit request, and a new engine starts clean.
#include "engine/World.h"
#include "tests/engine/EngineFixture.h"

using engine::Engine;
using engine::GameObject;
using engine::HeadlessBackend;

namespace {

// Counts its own frames with a sequence and notes which world was in charge when it went.
class Ticker : public engine::Component {
public:
    int ticks = 0;
    // Static, so that it can still be read after the component that wrote it is gone.
    static inline engine::World* destroyedIn = nullptr;
    void Start() override {
        // The component is passed as a parameter instead of being captured: the closure is a
        // temporary, and captures would be gone by the time the coroutine resumes after its first
        // wait.
        StartCoroutine([](Ticker& self) -> engine::Coroutine {
            for (;;) {
                ++self.ticks;
                co_await engine::NextFrame();
            }
        }(*this));
    }
    // Records the world in charge at the moment of destruction, which lets a test compare it with
    // the world the object lived in.
    void OnDestroy() override { destroyedIn = &engine::World::Current(); }
};

}  // namespace

TEST(WorldTest, TwoEnginesInOneProcessDoNotSeeEachOthersState) {
    // Different window sizes make it visible which engine's camera is being read.
    HeadlessBackend windowA(0.25, 1080, 1920), windowB(0.25, 540, 960);
    Engine a(windowA);
    Ticker* ticker = GameObject::Create("A")->AddComponent<Ticker>();
    // Ten seconds is far longer than the test runs, so this tween must still be active when the
    // first engine takes over again.
    engine::Tween::MoveLocal(ticker->gameObject(), {100, 0, 0}, 10);
    engine::Time::SetTimeScale(0.5f);
    windowA.Key(engine::KeyCode::Space);
    a.Frame();
    ASSERT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    engine::Application::Quit();

    // Constructing the second engine puts it in charge, so the static calls below read its world,
    // where none of the first engine's state may appear.
    Engine b(windowB);
    EXPECT_TRUE(b.inCharge());
    EXPECT_FALSE(a.inCharge());
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_EQ(engine::Scene::Current().objectCount(), 0u);
    EXPECT_EQ(engine::CoroutineRunner::Instance().count(), 0u);
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u);
    EXPECT_EQ(engine::Time::frameCount(), 0u);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Space));
    EXPECT_EQ(engine::Camera::windowSize(), (engine::Vec2{540, 960}));
    EXPECT_FALSE(engine::Application::quitRequested());
    GameObject::Create("B");
    b.Frame();
    b.Frame();
    // Two frames of 0.25 s at normal speed; the half speed set in the first world does not carry
    // over.
    EXPECT_EQ(engine::Time::time(), 0.5);

    // Running a frame puts the engine in charge again, with everything it had.
    a.Frame();
    EXPECT_TRUE(a.inCharge());
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(GameObject::Find("A"), ticker->gameObject());
    EXPECT_EQ(ticker->ticks, 2) << "only the owning engine's frames advance the sequence";
    EXPECT_EQ(engine::Time::frameCount(), 2u);
    EXPECT_EQ(engine::Time::time(), 0.25) << "two quarter seconds at half speed";
    EXPECT_EQ(engine::Tween::ActiveCount(), 1u);
    EXPECT_EQ(engine::Camera::windowSize(), (engine::Vec2{1080, 1920}));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(WorldTest, AnEngineEmptiesItsWorldWhenItGoesAndHandsChargeBack) {
    HeadlessBackend windowA, windowB;
    Engine a(windowA);
    GameObject::Create("A");
    auto b = std::make_unique<Engine>(windowB);
    GameObject::Create("B")->AddComponent<Ticker>();
    b->Frame();
    // Cleared first, so that a value left by an earlier destruction cannot satisfy the check.
    Ticker::destroyedIn = nullptr;
    // Kept as an address to compare with; it must not be dereferenced once the engine is gone.
    const engine::World* worldB = &b->world();
    // The first engine is in charge when the second is destroyed, so the destruction itself has to
    // switch worlds for the objects' last calls and then switch back.
    a.TakeCharge();
    b.reset();
    EXPECT_EQ(Ticker::destroyedIn, worldB) << "the objects heard that they go, with their own engine in charge";
    EXPECT_TRUE(a.inCharge());

    b = std::make_unique<Engine>(windowB);
    EXPECT_EQ(GameObject::Find("B"), nullptr) << "a new engine starts clean";
    EXPECT_EQ(engine::Time::frameCount(), 0u);
    // This time the dying engine is the one in charge, and charge must still return to the first
    // with its objects intact.
    b.reset();
    EXPECT_TRUE(a.inCharge());
    EXPECT_NE(GameObject::Find("A"), nullptr);
}

TEST(WorldTest, ObjectsAndTheirSequencesStayInTheirOwnWorld) {
    HeadlessBackend windowA, windowB;
    Engine a(windowA);
    GameObject* parentA = GameObject::Create("parent");
    Ticker* ticker = GameObject::Create("child", parentA)->AddComponent<Ticker>();
    Engine b(windowB);
    GameObject* rootB = GameObject::Create("rootB");
    // Made or changed while the other engine is in charge, an object still belongs where it lives.
    GameObject* late = GameObject::Create("late", parentA);
    EXPECT_EQ(&late->world(), &a.world());
    late->SetParent(rootB);
    EXPECT_EQ(late->parent(), parentA) << "an object cannot move to another world";
    engine::Tween::MoveLocal(late, {5, 0, 0}, 1);
    // The second engine is in charge here, so this reads its count; the same call gives 1 after
    // the first engine's frame.
    EXPECT_EQ(engine::Tween::ActiveCount(), 0u) << "the tween runs in its target's world";
    GameObject::Destroy(ticker->gameObject());
    // Puts the first engine in charge and carries out the destruction requested above, which
    // leaves "late" as the parent's one child.
    a.Frame();
    EXPECT_EQ(parentA->childCount(), 1);
    EXPECT_EQ(engine::CoroutineRunner::Instance().count(), 0u);
    EXPECT_EQ(engine::Tween::ActiveCount(), 1u);
}
