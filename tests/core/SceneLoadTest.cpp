// The game across a scene load: "Main" and "/UIRoot" stay with everything under them, the game goes
// on, and Main is found as the singleton by the scene search rather than claiming the place itself.
#include "core/PlayerData.h"
#include "engine/Handle.h"
#include "game/GameScene.h"
#include "game/Main.h"
#include "nlohmann/json.hpp"
#include "rules/GameLogic.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"
#include "ui/UIManager.h"

namespace {

class SceneLoadTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        // Stored before a test builds the scene, so that a profile loaded afterwards finds the
        // tutorial done.
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
    }
};

}  // namespace

TEST_F(SceneLoadTest, MainIsFoundByTheSceneSearchNotByItsOwnWaking) {
    engine::GameObject* root = MakeMain();
    Main* main = root->AddComponent<Main>();
    // Must be checked before Main::Instance() is called, because that call searches the scene and
    // fills the place.
    EXPECT_FALSE(Main::HasInstance()) << "waking does not claim the singleton's place";
    EXPECT_EQ(Main::Instance(), main);
    EXPECT_TRUE(Main::HasInstance());
}

TEST_F(SceneLoadTest, MainAndTheScreenRootSurviveASceneLoad) {
    LogLines errors;
    engine::GameObject* main = GameScene::Build({});
    // Gives the game time to start and open EndlessGameUI, which is expected to be open still
    // after the load.
    Frames(40);
    engine::GameObject* uiRoot = engine::GameObject::Find("/UIRoot");
    ASSERT_NE(uiRoot, nullptr);
    // Lies outside both kept roots, so the load must destroy it. The handle then tests false,
    // where a raw pointer would dangle.
    const engine::Handle<engine::GameObject> stray(engine::GameObject::Create("Stray"));
    GameLogic* rules = GameLogic::Instance();
    const int score = PlayerData::Instance()->mScore();

    engine::Scene::Current().Load(nlohmann::json::parse(R"({"objects": [{"name": "Level2"}]})"));
    Frames(10);
    EXPECT_FALSE(stray);
    EXPECT_NE(engine::GameObject::Find("Level2"), nullptr);
    // Comparing with the pointer taken before the load proves it is the same object and not a
    // rebuilt one of the same name.
    EXPECT_EQ(engine::GameObject::Find("Main"), main);
    EXPECT_EQ(engine::GameObject::Find("/UIRoot"), uiRoot);
    EXPECT_EQ(Main::Instance()->gameObject(), main);
    EXPECT_EQ(GameLogic::Instance(), rules) << "the managers under Main stay";
    EXPECT_EQ(PlayerData::Instance()->mScore(), score);
    EXPECT_TRUE(UIManager::Instance()->IsUIOpened("EndlessGameUI")) << "the screens under /UIRoot stay";
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
}
