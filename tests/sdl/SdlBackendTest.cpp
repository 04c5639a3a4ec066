// The back end's frame chores: redrawing only on change, screenshots, waiting, the caches.
#include <chrono>

#include "SdlTestSupport.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

namespace sdltest {
namespace {

using engine::Color;
using engine::GameObject;
using Clock = std::chrono::steady_clock;

class SdlBackendTest : public SdlTest {};

TEST_F(SdlBackendTest, AnUnchangedSceneIsNotDrawnAgainUntilTheWindowLosesItsPixels) {
    engine::SdlBackend& backend = Open(270, 480);
    GameObject* layer = Layer("UIRoot");
    engine::Image* rect = AddRect(layer, {0, 0}, {200, 200}, {1, 0, 0, 1});
    backend.Present();
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), 1u);

    rect->color = {0, 1, 0, 1};
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), 2u);

    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    exposed.window.windowID = SDL_GetWindowID(backend.window());
    SDL_PushEvent(&exposed);
    std::vector<engine::InputEvent> events;
    backend.PollEvents(events);
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), 3u);
}

TEST_F(SdlBackendTest, AScreenshotNeedsADrawnFrameAndMakesItsFolder) {
    engine::SdlBackend& backend = Open(270, 480);
    const auto file = mFolder / "nested" / "shot.png";
    EXPECT_FALSE(backend.SaveScreenshot(file));
    Layer("UIRoot");
    backend.Present();
    ASSERT_TRUE(backend.SaveScreenshot(file));
    const Picture shot = Picture::Load(file);
    EXPECT_EQ(shot.width, 270);
    EXPECT_EQ(shot.height, 480);
}

TEST_F(SdlBackendTest, IdlePacingWakesForAnEvent) {
    engine::SdlBackend& backend = Open(270, 480);
    std::vector<engine::InputEvent> events;
    backend.PollEvents(events);
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    const auto start = Clock::now();
    backend.Pace(false, 30.0);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << "the wait ignored a queued event";
}

TEST_F(SdlBackendTest, APictureIsDecodedOnceWithHalvedCopiesAndFreedWithItsPicture) {
    engine::SdlBackend& backend = Open(270, 480);
    SDL_Renderer* renderer = SDL_GetRenderer(backend.window());
    auto picture = std::make_shared<engine::Texture2D>();
    picture->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "number_1.png";
    {
        engine::TextureCache cache(renderer);
        const engine::TextureCache::Entry* entry = cache.Get(picture);
        ASSERT_TRUE(entry);
        EXPECT_EQ(cache.Get(picture), entry);
        std::vector<int> widths;
        for (const auto& level : entry->levels) widths.push_back(level.width);
        EXPECT_EQ(widths, (std::vector<int>{180, 90, 45, 22}));
        // The smallest copy that still covers the drawn size.
        EXPECT_EQ(entry->Pick(180, 180)->width, 180);
        EXPECT_EQ(entry->Pick(100, 100)->width, 180);
        EXPECT_EQ(entry->Pick(90, 90)->width, 90);
        EXPECT_EQ(entry->Pick(50, 50)->width, 90);
        EXPECT_EQ(entry->Pick(8, 8)->width, 22);
        EXPECT_EQ(entry->Pick(400, 400)->width, 180);

        // A picture nobody holds is let go when the next one loads.
        auto other = std::make_shared<engine::Texture2D>();
        other->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "white.png";
        std::weak_ptr<engine::Texture2D> weak = picture;
        picture.reset();
        ASSERT_TRUE(weak.expired());
        cache.Get(other);
        EXPECT_EQ(cache.size(), 1u);
        picture = other;
    }
    // The cache is gone; the picture no longer points into it.
    EXPECT_EQ(picture->backendTexture, nullptr);
}

TEST_F(SdlBackendTest, TheTextCacheKeepsTheMostRecentlyDrawnTexts) {
    engine::SdlBackend& backend = Open(270, 480);
    engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
    auto font = engine::Resources::Load<engine::Font>("Font/mljxx");
    ASSERT_TRUE(font);
    engine::TextCache cache(SDL_GetRenderer(backend.window()), 3);
    for (const char* text : {"一", "二", "三", "四"}) ASSERT_TRUE(cache.Get(text, *font, 40, 0, engine::TextAlign::Center));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.renderCount(), 4u);
    cache.Get("二", *font, 40, 0, engine::TextAlign::Center);  // kept, and now the most recent
    EXPECT_EQ(cache.renderCount(), 4u);
    cache.Get("五", *font, 40, 0, engine::TextAlign::Center);  // drops 三, the oldest
    cache.Get("二", *font, 40, 0, engine::TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), 5u);
    cache.Get("三", *font, 40, 0, engine::TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), 6u);
    // Size and outline are part of what was rendered.
    const auto* plain = cache.Get("三", *font, 40, 0, engine::TextAlign::Center);
    const auto* outlined = cache.Get("三", *font, 40, 3, engine::TextAlign::Center);
    ASSERT_TRUE(plain && outlined);
    EXPECT_EQ(plain->outline, nullptr);
    ASSERT_NE(outlined->outline, nullptr);
    EXPECT_EQ(outlined->outlineWidth, outlined->width + 6);
}

}  // namespace
}  // namespace sdltest
