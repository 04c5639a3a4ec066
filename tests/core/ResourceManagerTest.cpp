/*
 * Exercises the resource manager through one scene per test: cached loads, failed loads, loads
 * spread over frames and unloading. A path such as "Image/bg" is the key for the cache and for the
 * list of loads in flight, and LoadSprite turns the short name "bg" into that path. Asynchronous
 * requests either answer inside the call, when the path is cached, or need Frames to run before
 * their callback arrives. Failures show up as null assets plus error lines, which LogLines
 * collects from the point where it is constructed.
 */
#include "core/ResourceManager.h"
#include "tests/core/CoreFixture.h"

namespace {

class ResourceManagerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        MakeMain();
        // Fetched again for each test, after the base set-up and MakeMain have put the scene in
        // place.
        resources = ResourceManager::Instance();
    }
    ResourceManager* resources = nullptr;
};

}  // namespace

TEST_F(ResourceManagerTest, TheCacheIsKeyedByPathAloneSoAnotherTypeReadsNull) {
    LogLines errors;
    auto sprite = resources->LoadSprite("bg");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(resources->LoadSprite("bg"), sprite) << "a second load is the cached asset";
    // The sprite load above stored its asset under "Image/bg", so this request finds that entry,
    // of the wrong type, and gives null instead of loading a texture.
    EXPECT_EQ(resources->Load<engine::Texture2D>("Image/bg"), nullptr);
    EXPECT_TRUE(errors.lines.empty()) << "a type mismatch is silent";
}

TEST_F(ResourceManagerTest, AMissingAssetIsLoggedTwiceThroughATypedLoaderAndNotCached) {
    LogLines errors;
    EXPECT_EQ(resources->LoadSprite("no_such_picture"), nullptr);
    // LoadSprite adds a line of its own to the one Load writes, which makes 2. The direct Load
    // further down adds one more, so 3 also shows that the failure was not remembered.
    EXPECT_EQ(errors.Count("Image/no_such_picture asset == null pls check the path"), 2);
    EXPECT_FALSE(resources->IsCached("Image/no_such_picture"));
    EXPECT_EQ(resources->Load<engine::Sprite>("Image/no_such_picture"), nullptr);
    EXPECT_EQ(errors.Count("Image/no_such_picture asset == null pls check the path"), 3) << "tried again";
}

TEST_F(ResourceManagerTest, AMultiFrameLoadDeliversOnALaterFrameAndDropsASecondRequestInFlight) {
    std::vector<std::string> delivered;
    resources->LoadAsync<engine::Sprite>("Image/bg", [&](std::shared_ptr<engine::Sprite> s) {
        delivered.push_back(s ? "first" : "first null");
    });
    // Requested while the first load is in flight. The callback is dropped, not queued, so a
    // caller cannot count on hearing back for a path that is already loading.
    resources->LoadAsync<engine::Sprite>("Image/bg", [&](std::shared_ptr<engine::Sprite>) { delivered.push_back("second"); });
    EXPECT_TRUE(delivered.empty());
    Frames(4);
    EXPECT_EQ(delivered, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(resources->IsCached("Image/bg"));
    // No frame runs between this call and the check, because the callback is invoked before
    // LoadAsync returns.
    resources->LoadAsync<engine::Sprite>("Image/bg", [&](std::shared_ptr<engine::Sprite>) { delivered.push_back("cached"); });
    EXPECT_EQ(delivered.back(), "cached") << "a cached path answers at once";
}

TEST_F(ResourceManagerTest, AFailedMultiFrameLoadDeliversNullAndLogs) {
    LogLines errors;
    // Proves the callback ran; without it the null check inside the lambda could be skipped
    // unnoticed.
    bool called = false;
    resources->LoadAsync<engine::Sprite>("Image/missing", [&](std::shared_ptr<engine::Sprite> s) {
        called = true;
        EXPECT_EQ(s, nullptr);
    });
    Frames(4);
    EXPECT_TRUE(called);
    EXPECT_EQ(errors.Count("Image/missing asset == null pls check the path"), 1);
}

TEST_F(ResourceManagerTest, UnloadForgetsTheCachedPath) {
    auto first = resources->LoadSprite("bg");
    // UnloadAsset takes its argument as the key and adds no "Image/" prefix, unlike LoadSprite.
    resources->UnloadAsset("bg");
    EXPECT_TRUE(resources->IsCached("Image/bg")) << "only the full path unloads";
    resources->UnloadAsset("Image/bg");
    EXPECT_FALSE(resources->IsCached("Image/bg"));
    EXPECT_NE(resources->Load<engine::Texture2D>("Image/bg"), nullptr) << "now free to load as another type";
}

TEST_F(ResourceManagerTest, AMultiFrameLoadIsDeliveredAndLeavesTheInFlightListWhateverTheManagersState) {
    struct Case {
        const char* name;
        std::function<void()> before;  // done to the manager's object before the request
        std::function<void()> during;  // done while the load is in flight
    };
    engine::GameObject* holder = resources->gameObject();
    const std::vector<Case> cases = {
        {"inactive", [&] { holder->SetActive(false); }, [] {}},
        {"deactivated in flight", [] {}, [&] { holder->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        holder->SetActive(true);
        // Both cases share one manager, so the path is dropped first; otherwise the second case
        // would be answered from the cache and never be in flight.
        resources->UnloadAsset("Image/bg");
        c.before();
        int delivered = 0;
        resources->LoadAsync<engine::Sprite>("Image/bg", [&](std::shared_ptr<engine::Sprite> s) {
            EXPECT_NE(s, nullptr);
            ++delivered;
        });
        EXPECT_TRUE(resources->IsLoading("Image/bg"));
        c.during();
        Frames(4);
        EXPECT_EQ(delivered, 1) << "called back exactly once";
        EXPECT_FALSE(resources->IsLoading("Image/bg")) << "no path stays in flight";
        int later = 0;
        resources->LoadAsync<engine::Sprite>("Image/bg", [&](std::shared_ptr<engine::Sprite>) { ++later; });
        Frames(4);
        EXPECT_EQ(later, 1) << "a later request is not dropped";
    }
}
