/*
 * Checks how objects are copied from a template, with pooling through GamePools and without it
 * through CommonFunction. Spawn hands out an idle object from the template's pool or makes a new
 * one, and Despawn deactivates it and parents it under the pools object for reuse. Both routes
 * start from the same block template, whose placement is deliberately not neutral, so the tests
 * can tell which parts each route resets.
 */
#include "core/CommonFunction.h"
#include "core/GamePools.h"
#include "core/PoolMember.h"
#include "engine/ComponentRegistry.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "tests/core/CoreFixture.h"

using engine::GameObject;

namespace {

std::shared_ptr<engine::Template> Template(const char* json) {
    auto made = std::make_shared<engine::Template>();
    made->data = nlohmann::json::parse(json);
    return made;
}

class PoolsTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Must precede any copying, since the template names its component by the string "Image".
        engine::ComponentRegistry::RegisterEngineTypes();
        main = MakeMain();
        board = GameObject::Create("Board");
        // Moved off the origin so that world and local positions differ for a child of the board.
        board->SetLocalPosition({100, 100, 0});
        block = Template(R"({"name": "Block", "position": [5, 5], "rotation": 30, "scale": 2,
                             "components": [{"type": "Image"}]})");
    }
    GameObject* main = nullptr;
    GameObject* board = nullptr;
    std::shared_ptr<engine::Template> block;
};

}  // namespace

TEST_F(PoolsTest, AnEmptyPoolMakesAnInactiveCopyAndAReturnedObjectIsHandedOutAgain) {
    GamePools* pools = GamePools::Instance();
    GameObject* first = pools->Spawn(block, board);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), board);
    // With the board at (100, 100), a world position of zero means a local offset of (-100, -100).
    // InstantiateObject instead zeroes the local position.
    EXPECT_EQ(first->position(), (engine::Vec3{0, 0, 0})) << "made at the world origin, kept there by the re-parenting";
    ASSERT_NE(first->GetComponent<PoolMember>(), nullptr);
    EXPECT_EQ(first->GetComponent<PoolMember>()->myPool, pools->PoolOf(block));

    first->SetActive(true);
    pools->Despawn(first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(first->parent(), pools->gameObject());
    EXPECT_EQ(pools->Spawn(block, board), first) << "the same object comes back";
    EXPECT_NE(pools->Spawn(block, board), first) << "and the pool grows by one when empty";
}

// After the three returns c is next in line, but it was destroyed while idle. Spawn has to pass
// over it and give b, then a.
TEST_F(PoolsTest, IdleObjectsAreReusedLastInFirstOutAndDestroyedOnesAreSkipped) {
    GamePools* pools = GamePools::Instance();
    GameObject* a = pools->Spawn(block, board);
    GameObject* b = pools->Spawn(block, board);
    GameObject* c = pools->Spawn(block, board);
    pools->Despawn(a);
    pools->Despawn(b);
    pools->Despawn(c);
    GameObject::Destroy(c);
    EXPECT_EQ(pools->Spawn(block, board), b);
    EXPECT_EQ(pools->Spawn(block, board), a);
}

TEST_F(PoolsTest, DespawningAnObjectNoPoolMadeIsLoggedAndLeavesItAlone) {
    LogLines errors;
    // This route makes an active object that belongs to no pool, unlike Spawn, whose objects start
    // inactive.
    auto* image = CommonFunction::InstantiateObject<engine::Image>(block, board);
    GameObject* loose = image->gameObject();
    GamePools::Instance()->Despawn(loose);
    EXPECT_EQ(errors.Count("Block  no pool"), 1);
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->parent(), board);
}

TEST_F(PoolsTest, InstantiateObjectResetsThePlacementAndAddsAMissingComponent) {
    auto* image = CommonFunction::InstantiateObject<engine::Image>(block, board);
    GameObject* copy = image->gameObject();
    EXPECT_EQ(copy->parent(), board);
    EXPECT_EQ(copy->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(copy->localRotation(), 0);
    EXPECT_EQ(copy->localScale(), engine::Vec3::One());
    EXPECT_EQ(copy->GetComponent<engine::Image>(), image) << "the template's own component";
    // The block carries only an Image, so the Text has to be added to the copy. A null parent
    // leaves the copy at the root, whereas a null template yields null.
    auto* text = CommonFunction::InstantiateObject<engine::Text>(block, nullptr);
    ASSERT_NE(text, nullptr) << "added when the copy has none";
    EXPECT_EQ(text->gameObject()->parent(), nullptr);
    EXPECT_EQ(CommonFunction::InstantiateObject<engine::Text>(nullptr, board), nullptr);
}

TEST_F(PoolsTest, InstantiateGameObjectTakesTheParentsLayerAndKeepsTheTemplatesScale) {
    board->SetLayer("UI");
    GameObject* copy = CommonFunction::InstantiateGameObject(block, board);
    EXPECT_EQ(copy->layer(), "UI");
    EXPECT_EQ(copy->localPosition(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(copy->localRotation(), 0);
    // The template's single scale of 2 applies to all three axes and survives here, while
    // InstantiateObject resets it to one.
    EXPECT_EQ(copy->localScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(CommonFunction::InstantiateGameObject(nullptr, board), nullptr);
}

TEST_F(PoolsTest, ClearAllDestroysOnlyIdleObjects) {
    GamePools* pools = GamePools::Instance();
    GameObject* idle = pools->Spawn(block, board);
    GameObject* busy = pools->Spawn(block, board);
    pools->Despawn(idle);
    // Handles are taken before clearing because they turn false once their object is destroyed,
    // which a raw pointer cannot show.
    engine::Handle<GameObject> idleHandle(idle), busyHandle(busy);
    pools->ClearAll();
    EXPECT_FALSE(idleHandle);
    EXPECT_TRUE(busyHandle);
    EXPECT_NE(pools->PoolOf(block), nullptr) << "the pool stays registered";
}
