/*
 * Drives the engine's scene through single frames and checks what happens to objects and
 * components: order of lifecycle calls, handles, lookup, parenting, world poses and scene loading.
 * Journals attached to objects append entries such as "a.Awake" to the log the fixture owns, and
 * tests compare that whole list. An object is normally switched off, given its journal and
 * switched on again, so that its first calls are recorded. Tests that care about a single step
 * clear the log just before it. The table tests rebuild the engine for each case by calling
 * TearDown and SetUp themselves.
 */
#include "engine/Handle.h"
#include "nlohmann/json.hpp"
#include "tests/engine/EngineFixture.h"

using engine::GameObject;
using engine::Handle;

namespace {

// Writes each lifecycle call it receives, with its name, to a shared journal.
class Journal : public engine::Component {
public:
    // Borrowed, and null until AddJournal or a test sets it; calls received before then leave no
    // entry.
    std::vector<std::string>* log = nullptr;
    std::string name;
    void Note(const char* what) {
        if (log) log->push_back(name + "." + what);
    }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

// The journal's Awake and OnEnable reach the log only if the caller switches the object on after
// this returns.
Journal* AddJournal(GameObject* object, std::vector<std::string>& log, std::string name) {
    // Attach to an inactive object: an active one wakes the journal before it has its log.
    auto* journal = object->AddComponent<Journal>();
    journal->log = &log;
    journal->name = std::move(name);
    return journal;
}

}  // namespace

class SceneTest : public EngineTest {
protected:
    // Outlives the scene, which still reports to it when the test's objects are torn down.
    std::vector<std::string> log;
};

TEST_F(SceneTest, ComponentLifecycleRunsInOrder) {
    GameObject* object = GameObject::Create("object");
    object->SetActive(false);
    AddJournal(object, log, "a");
    EXPECT_TRUE(log.empty()) << "nothing wakes on an inactive object";
    object->SetActive(true);
    // Two frames give one Start and two Updates: Start belongs to the first frame alone.
    Frames(2);
    object->SetActive(false);
    // Coming back on repeats OnEnable but neither Awake nor Start, so the expected list has each
    // of those once.
    object->SetActive(true);
    Frames(1);
    GameObject::Destroy(object);
    // The destroyed object gets no Update in this frame; OnDisable and OnDestroy are its last
    // entries.
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update", "a.OnDisable",
                                             "a.OnEnable", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneTest, EveryStartOfAFrameRunsBeforeItsFirstUpdate) {
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    first->SetActive(false);
    second->SetActive(false);
    AddJournal(first, log, "first");
    AddJournal(second, log, "second");
    first->SetActive(true);
    second->SetActive(true);
    // Drops the Awake and OnEnable entries written by SetActive, leaving just the calls of the
    // frame under test.
    log.clear();
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first.Start", "second.Start", "first.Update", "second.Update"}));
}

// The frame pass keeps its list of components between frames; each change below must reach the next frame.
TEST_F(SceneTest, TheNextFrameSeesEveryChangeMadeSinceTheLast) {
    struct Case {
        const char* name;
        std::function<void(GameObject* first, GameObject* second)> change;
        // Everything logged from the start of the change to the end of the next frame, so calls
        // made by the change itself, such as OnDisable, come first.
        std::vector<std::string> next;
    };
    const std::vector<Case> cases = {
        {"the second comes first", [](GameObject*, GameObject* second) { second->SetSiblingIndex(0); },
         {"second.Update", "first.Update"}},
        {"the first is hidden", [](GameObject* first, GameObject*) { first->SetActive(false); },
         {"first.OnDisable", "second.Update"}},
        {"the first's journal is switched off", [](GameObject* first, GameObject*) {
             first->GetComponent<Journal>()->SetEnabled(false);
         }, {"first.OnDisable", "second.Update"}},
        {"the first's journal is off for a frame, the scene changes, and it is on again", [this](GameObject* first, GameObject*) {
             first->GetComponent<Journal>()->SetEnabled(false);
             // A new object while the journal is off may make the pass rebuild its list without
             // that journal; switching it on must bring it back. The frame run here accounts for
             // the first of the two "second.Update" entries.
             GameObject::Create("bystander");
             Frames(1);
             first->GetComponent<Journal>()->SetEnabled(true);
         }, {"first.OnDisable", "second.Update", "first.OnEnable", "first.Update", "second.Update"}},
        {"the first moves under the second", [](GameObject* first, GameObject* second) { first->SetParent(second); },
         {"second.Update", "first.Update"}},
        {"the second gets another journal", [&](GameObject*, GameObject* second) {
             // The second object is active, so Awake and OnEnable run inside AddComponent, before
             // the log is set. Start waits for the frame and is therefore the first entry
             // recorded.
             auto* added = second->AddComponent<Journal>();
             added->log = &log;
             added->name = "added";
         }, {"added.Start", "first.Update", "second.Update", "added.Update"}},
        {"the second is destroyed", [](GameObject*, GameObject* second) { GameObject::Destroy(second); },
         {"second.OnDisable", "second.OnDestroy", "first.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The test framework has already called SetUp once, so each case tears that scene down
        // before building its own; the framework's final TearDown matches the last SetUp.
        TearDown();
        SetUp();
        GameObject* first = GameObject::Create("first");
        GameObject* second = GameObject::Create("second");
        for (GameObject* object : {first, second}) {
            object->SetActive(false);
            AddJournal(object, log, object->name());
            object->SetActive(true);
        }
        // Gets Start out of the way and lets the pass run over an unchanged scene, so the change
        // meets a list already in use.
        Frames(2);
        // The log belongs to the test object and lives through TearDown and SetUp, so entries of
        // earlier cases must go too.
        log.clear();
        c.change(first, second);
        Frames(1);
        EXPECT_EQ(log, c.next);
    }
}

TEST_F(SceneTest, AnObjectDestroyedDuringTheFrameGetsNoFurtherUpdate) {
    struct Killer : engine::Component {
        Handle<GameObject> victim;
        // Runs again in the second frame, when the handle already gives null.
        void Update() override { GameObject::Destroy(victim.get()); }
    };
    // Created before the victim, so its Update comes first in the frame and the victim is
    // destroyed before its own turn.
    GameObject::Create("killer")->AddComponent<Killer>();
    GameObject* victim = GameObject::Create("victim");
    victim->SetActive(false);
    AddJournal(victim, log, "victim");
    victim->SetActive(true);
    engine::Scene::Current().FindObjectOfType<Killer>()->victim.Reset(victim);
    Frames(2);
    // Start is present because all starts precede the updates; a "victim.Update" would mean the
    // pass still called a destroyed object.
    EXPECT_EQ(log, (std::vector<std::string>{"victim.Awake", "victim.OnEnable", "victim.Start", "victim.OnDisable",
                                             "victim.OnDestroy"}));
}

TEST_F(SceneTest, HandlesReadEmptyAsSoonAsTheObjectIsDestroyed) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent);
    auto* journal = child->AddComponent<Journal>();
    Handle<GameObject> parentHandle(parent), childHandle(child);
    Handle<Journal> componentHandle(journal);
    // Only the parent is named, yet the child and the child's component must read as gone with it.
    GameObject::Destroy(parent);
    // Before the frame frees the objects, every handle already tells.
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(componentHandle.get(), nullptr);
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    EXPECT_EQ(GameObject::Find("/parent"), nullptr);
    // After this frame the raw pointers parent, child and journal must not be followed; the
    // handles may still be asked.
    Frames(1);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(engine::Scene::Current().objectCount(), 0u);
}

TEST_F(SceneTest, FindsByNameAndPathAndReparentsKeepingTheWorldPlace) {
    GameObject* root = GameObject::Create("UIRoot");
    GameObject* layer = GameObject::Create("MiddleCanvas", root);
    GameObject* hidden = GameObject::Create("Hidden", layer);
    hidden->SetActive(false);
    EXPECT_EQ(GameObject::Find("/UIRoot/MiddleCanvas"), layer);
    EXPECT_EQ(GameObject::Find("MiddleCanvas"), layer);
    EXPECT_EQ(GameObject::Find("/UIRoot/MiddleCanvas/Hidden"), nullptr) << "Find sees active objects only";
    EXPECT_EQ(root->FindChild("MiddleCanvas/Hidden"), hidden) << "FindChild sees inactive ones too";

    root->SetLocalPosition({100, 50, 0});
    root->SetLocalScale(2);
    GameObject* loose = GameObject::Create("loose");
    loose->SetPosition({120, 70, 0});
    // The layer stands at (100, 50) with scale 2 through its root, so the local place becomes
    // ((120 - 100) / 2, (70 - 50) / 2) = (10, 10). The world scale stays 1, which takes a local
    // scale of 0.5.
    loose->SetParent(layer);
    EXPECT_EQ(loose->localPosition(), (engine::Vec3{10, 10, 0}));
    EXPECT_EQ(loose->position(), (engine::Vec3{120, 70, 0}));
    EXPECT_EQ(loose->lossyScale(), engine::Vec3::One());
}

// World poses are kept between reads; each change of a place above must show in the next read.
TEST_F(SceneTest, AWorldPlaceFollowsEveryChangeAboveItAfterBeingRead) {
    struct Case {
        const char* name;
        std::function<void(GameObject* top, GameObject* middle, GameObject* leaf, GameObject* other)> change;
        engine::Vec3 leafAfter;
    };
    // Before each change the leaf reads (10, 0), as both objects above it stand at the origin. A
    // quarter turn carries that to (0, 10), and doubling makes it (20, 0). With its local place
    // kept, the middle lands on the other's (0, 100), putting the leaf at (10, 100).
    const std::vector<Case> cases = {
        {"the top moves", [](auto top, auto, auto, auto) { top->SetLocalPosition({5, 5, 0}); }, {15, 5, 0}},
        {"the middle turns a quarter", [](auto, auto middle, auto, auto) { middle->SetLocalRotation(90); }, {0, 10, 0}},
        {"the top doubles", [](auto top, auto, auto, auto) { top->SetLocalScale(2); }, {20, 0, 0}},
        {"the leaf is set to a world place", [](auto, auto, auto leaf, auto) { leaf->SetPosition({3, 4, 0}); }, {3, 4, 0}},
        {"the middle moves under another parent, keeping its world place",
         [](auto, auto middle, auto, auto other) { middle->SetParent(other); }, {10, 0, 0}},
        {"the middle moves under another parent with its local place",
         [](auto, auto middle, auto, auto other) { middle->SetParent(other, false); }, {10, 100, 0}},
        {"the new parent moves after a read", [](auto, auto middle, auto leaf, auto other) {
             // Keeping its world place at the origin gives the middle a local place of (0, -100).
             // When the other then moves from 100 to 50, the middle falls to -50 and the leaf to
             // (10, -50). The read in between stores a pose that the new parent's move has to
             // outdate.
             middle->SetParent(other);
             (void)leaf->position();
             other->SetLocalPosition({0, 50, 0});
         }, {10, -50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject* top = GameObject::Create("top");
        GameObject* middle = GameObject::Create("middle", top);
        GameObject* leaf = GameObject::Create("leaf", middle);
        GameObject* other = GameObject::Create("other");
        leaf->SetLocalPosition({10, 0, 0});
        other->SetLocalPosition({0, 100, 0});
        (void)leaf->position();
        c.change(top, middle, leaf, other);
        const engine::Vec3 at = leaf->position();
        // Compared with a tolerance because a rotated place carries rounding error.
        EXPECT_NEAR(at.x, c.leafAfter.x, 1e-3f);
        EXPECT_NEAR(at.y, c.leafAfter.y, 1e-3f);
    }
}

TEST_F(SceneTest, LoadingASceneReplacesEveryTreeButTheOnesKept) {
    GameObject* kept = GameObject::Create("Main");
    GameObject* manager = GameObject::Create("SoundManager", kept);
    GameObject::DontDestroyOnLoad(kept);
    GameObject* uiRoot = GameObject::Create("UIRoot");
    GameObject* layer = GameObject::Create("TopCanvas", uiRoot);
    GameObject::DontDestroyOnLoad(layer);  // a kept child keeps the tree it stands in
    GameObject* level = GameObject::Create("Level");
    AddJournal(GameObject::Create("Enemy", level), log, "enemy");
    // The raw pointer cannot tell that the load removed the level; the handle can.
    Handle<GameObject> gone(level);
    Frames(1);
    // Leaves only what the load itself causes. No frame runs before the log is checked, so both
    // calls must come from within Load.
    log.clear();

    // Set up before the load so that the error about the bad template is caught.
    LogLines errors;
    const auto made = engine::Scene::Current().Load(nlohmann::json::parse(R"({"objects": [
        {"name": "Level2", "children": [{"name": "Door"}]}, {"name": "Sky"}, {"name": "Bad", "rotation": "fast"}]})"));
    EXPECT_FALSE(gone) << "the old scene's objects read as gone at once";
    EXPECT_EQ(log, (std::vector<std::string>{"enemy.OnDisable", "enemy.OnDestroy"}));
    // Stops the test here on a wrong count, since made[0] is read below.
    ASSERT_EQ(made.size(), 2u) << "a template that fails is left out";
    EXPECT_TRUE(errors.Contains("template Bad"));
    EXPECT_EQ(GameObject::Find("/Level2/Door"), made[0]->GetChild(0));
    EXPECT_EQ(GameObject::Find("Main"), kept);
    EXPECT_EQ(GameObject::Find("/Main/SoundManager"), manager);
    EXPECT_EQ(GameObject::Find("/UIRoot/TopCanvas"), layer);
    EXPECT_EQ(GameObject::Find("Level"), nullptr);
    Frames(1);
    EXPECT_EQ(engine::Scene::Current().roots().size(), 4u) << "Main, UIRoot, Level2 and Sky";

    // A scene built in code loads the same way, and the kept trees survive every load.
    engine::Scene::Current().Load([] { GameObject::Create("Level3"); });
    Frames(1);
    // Main, UIRoot and Level3: the roots of the previous load, Level2 and Sky, are replaced in
    // turn.
    EXPECT_EQ(engine::Scene::Current().roots().size(), 3u);
    EXPECT_NE(GameObject::Find("Level3"), nullptr);
    EXPECT_EQ(GameObject::Find("Main"), kept);
}
