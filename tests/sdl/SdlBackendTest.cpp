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
    // The first call draws, and the second finds the scene unchanged and leaves the count at 1.
    backend.Present();
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), 1u);

    rect->color = {0, 1, 0, 1};
    backend.Present();
    EXPECT_EQ(backend.drawnFrames(), 2u);

    // A faked loss of the window's pixels. It needs this window's id, and it takes effect only
    // once PollEvents has read it; the Present after that draws although the scene is the same.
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
    // Nothing has been presented yet, so there is no frame to save and the call must say so.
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
    // Events left over from opening the window are taken out first; otherwise one of them could
    // end the wait in place of the event pushed below.
    backend.PollEvents(events);
    SDL_Event user{};
    user.type = SDL_USEREVENT;
    SDL_PushEvent(&user);
    const auto start = Clock::now();
    // The wait may last up to 30 seconds. The limit of 5 below is far from both ends, so a slow
    // machine does not fail and an ignored event does not pass.
    backend.Pace(false, 30.0);
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(5)) << "the wait ignored a queued event";
}

std::vector<int> LevelWidths(const engine::TextureCache::Entry* entry) {
    std::vector<int> widths;
    for (const auto& level : entry->levels) widths.push_back(level.width);
    return widths;
}

// The width stays 0 when SDL can't query the texture, so a missing one fails the comparison
// instead of reading garbage.
int WidthOf(SDL_Texture* texture) {
    int width = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
    return width;
}

TEST_F(SdlBackendTest, APictureIsDecodedOnceHalvedOnlyAsFarAsItsFirstDrawNeedsAndFreedWithItsPicture) {
    engine::SdlBackend& backend = Open(270, 480);
    SDL_Renderer* renderer = SDL_GetRenderer(backend.window());
    auto picture = std::make_shared<engine::Texture2D>();
    picture->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "number_1.png";
    auto small = std::make_shared<engine::Texture2D>();
    small->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "number_2.png";
    {
        engine::TextureCache cache(renderer, false);
        SDL_Texture* full = cache.Fit(picture, 180, 180);
        ASSERT_TRUE(full);
        // Asking again at the same size must not change the levels, so Get can be used to look at
        // what Fit has made.
        const engine::TextureCache::Entry* entry = cache.Get(picture, 180, 180);
        EXPECT_EQ(LevelWidths(entry), (std::vector<int>{180})) << "drawn at its own size, it needs no halves";
        EXPECT_EQ(cache.Fit(picture, 400, 400), full);
        EXPECT_EQ(cache.Fit(picture, 50, 50), full) << "the halves are made with the first draw only";

        // The smallest copy that still covers the drawn size.
        cache.Fit(small, 40, 40);
        // Halving stops at the last copy that still covers the draw: 45 covers 40, while the next
        // half, 22, would not.
        EXPECT_EQ(LevelWidths(cache.Get(small, 40, 40)), (std::vector<int>{180, 90, 45}));
        // 90 is too small for 100, so the full picture is used. A copy of exactly the drawn size
        // is enough, 50 needs the 90 because 45 falls short, and 8 gets the 45, the smallest one
        // made.
        EXPECT_EQ(WidthOf(cache.Fit(small, 100, 100)), 180);
        EXPECT_EQ(WidthOf(cache.Fit(small, 90, 90)), 90);
        EXPECT_EQ(WidthOf(cache.Fit(small, 50, 50)), 90);
        EXPECT_EQ(WidthOf(cache.Fit(small, 8, 8)), 45);

        // A picture nobody holds is let go when the next one loads.
        auto other = std::make_shared<engine::Texture2D>();
        other->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "white.png";
        std::weak_ptr<engine::Texture2D> weak = picture;
        picture.reset();
        // This proves the test held the last reference: the cache must not keep a picture alive by
        // itself.
        ASSERT_TRUE(weak.expired());
        cache.Fit(other, 8, 8);
        // The small picture and the new one. The dropped one left when the new one loaded, not at
        // the moment it was released.
        EXPECT_EQ(cache.size(), 2u);
        // Held beyond the block, so that its pointer can be checked after the cache is destroyed.
        picture = other;
    }
    // The cache is gone; the picture no longer points into it.
    EXPECT_EQ(picture->backendTexture, nullptr);
}

TEST_F(SdlBackendTest, DrawnInSoftwareAPictureIsCopiedAtTheSizesItIsDrawnAtAndKeepsAFewOfThem) {
    engine::SdlBackend& backend = Open(270, 480);
    auto picture = std::make_shared<engine::Texture2D>();
    picture->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / "number_1.png";
    engine::TextureCache cache(SDL_GetRenderer(backend.window()), true);
    SDL_Texture* drawn = cache.Fit(picture, 50.7f, 50.2f);
    ASSERT_TRUE(drawn);
    int width = 0, height = 0;
    SDL_QueryTexture(drawn, nullptr, nullptr, &width, &height);
    EXPECT_EQ(width, 50) << "the renderer cuts a drawn rectangle down to whole pixels";
    EXPECT_EQ(height, 50);
    // 50.9 is cut down to 50 as well, so the same copy serves and no second one is made.
    EXPECT_EQ(cache.Fit(picture, 50.9f, 50.0f), drawn);
    // With the 50 from before, this makes six sizes, twice as many as are kept.
    for (float size : {180.0f, 60.0f, 70.0f, 80.0f, 90.0f}) EXPECT_EQ(WidthOf(cache.Fit(picture, size, size)), static_cast<int>(size));
    std::vector<int> copies;
    // 90 is among the sizes just drawn, so looking them up here does not push another copy out.
    for (const auto& level : cache.Get(picture, 90, 90)->levels)
        if (level.exact) copies.push_back(level.width);
    // The decoded picture is no texture of its own: every size drawn is a copy, and only the last few are kept.
    EXPECT_EQ(copies, (std::vector<int>{70, 80, 90}));
}

TEST_F(SdlBackendTest, ALargePictureKnowsWhereItIsOpaqueAndWhereItIsClear) {
    engine::SdlBackend& backend = Open(270, 480);
    engine::TextureCache cache(SDL_GetRenderer(backend.window()), true);
    // The core is the part known to be opaque, and shown is the part outside which all is clear,
    // as shares of the picture's size. A picture too small to be looked at gets an empty core and
    // counts as shown from the top.
    const struct {
        const char* file;
        bool opaqueCore;
        float shownTop;  // the share of the height above which every pixel is clear
    } cases[] = {
        {"bg", true, 0},
        {"planet_veil", true, 133.0f / 480},  // clear above, where the planet shows through
        {"planet_glow", false, 3.0f / 600},
        {"number_1", true, 7.0f / 180},
        {"link_right", false, 0},  // too small to be looked at
    };
    for (const auto& test : cases) {
        auto picture = std::make_shared<engine::Texture2D>();
        picture->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / (std::string(test.file) + ".png");
        const engine::TextureCache::Entry* entry = cache.Get(picture, 100, 100);
        ASSERT_TRUE(entry && !entry->levels.empty()) << test.file;
        EXPECT_EQ(!entry->core.empty(), test.opaqueCore) << test.file;
        // The tolerance is a hundredth of the height, about five rows of a picture 480 high.
        EXPECT_NEAR(entry->shown.top, test.shownTop, 0.01) << test.file;
        EXPECT_GT(entry->shown.bottom, 0.99f) << test.file;
    }
}

TEST_F(SdlBackendTest, TheFirstFramesPicturesAreKeptDecodedAndReadBackByTheNextStart) {
    engine::SdlBackend& backend = Open(270, 480);
    const std::filesystem::path kept = mFolder / "kept";
    // Each call makes a new picture object, so a later cache can recognise a kept picture only by
    // its file.
    auto picture = [](const char* name) {
        auto texture = std::make_shared<engine::Texture2D>();
        texture->file = std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / (std::string(name) + ".png");
        return texture;
    };
    auto keptFiles = [&] {
        std::error_code ec;
        // With an error code, a folder that does not exist yet gives the end iterator and counts
        // as 0 files instead of throwing.
        return std::distance(std::filesystem::directory_iterator(kept, ec), std::filesystem::directory_iterator());
    };
    engine::TextureCache::Entry::Part core;
    {
        // The block ends this cache before the next one is made, as a restart of the program
        // would.
        engine::TextureCache cache(SDL_GetRenderer(backend.window()), true, kept);
        // The picture is a temporary that lives to the end of this statement, so the core is
        // copied out and no pointer to the entry is kept.
        core = cache.Get(picture("planet_veil"), 100, 100)->core;
        EXPECT_EQ(keptFiles(), 1);
        // From here on, pictures are still decoded and can be drawn, but no file is written for
        // them.
        cache.StopKeeping();
        cache.Get(picture("bg"), 100, 100);
        EXPECT_EQ(keptFiles(), 1) << "only the first frame's pictures are kept";
    }
    engine::TextureCache next(SDL_GetRenderer(backend.window()), true, kept);
    // The picture is released after this line, and its entry stays only until another one loads,
    // so no other Get may come before the checks below.
    const engine::TextureCache::Entry* read = next.Get(picture("planet_veil"), 100, 100);
    ASSERT_TRUE(read && !read->levels.empty());
    EXPECT_EQ(read->levels[0].width, 270);
    // The opaque part was found from the pixels by the first cache; what the kept file gives back
    // must match it exactly.
    EXPECT_EQ(read->core.top, core.top);
    EXPECT_EQ(read->core.bottom, core.bottom);
}

TEST_F(SdlBackendTest, TheTextCacheKeepsTheMostRecentlyDrawnTexts) {
    engine::SdlBackend& backend = Open(270, 480);
    engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
    auto font = engine::Resources::Load<engine::Font>("Font/mljxx");
    ASSERT_TRUE(font);
    engine::TextCache cache(SDL_GetRenderer(backend.window()), 3);
    // Four texts in a cache of three: the fourth pushes out 一, and renderCount, unlike size, goes
    // on counting what was dropped.
    for (const char* text : {"一", "二", "三", "四"}) ASSERT_TRUE(cache.Get(text, *font, 40, 0, engine::TextAlign::Center));
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.renderCount(), 4u);
    cache.Get("二", *font, 40, 0, engine::TextAlign::Center);  // kept, and now the most recent
    EXPECT_EQ(cache.renderCount(), 4u);
    cache.Get("五", *font, 40, 0, engine::TextAlign::Center);  // drops 三, the oldest
    // Still kept, so the count grows by 1 for 五 alone. Had the earlier Get not renewed 二, it would
    // have been the one dropped.
    cache.Get("二", *font, 40, 0, engine::TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), 5u);
    // 三 was dropped, so it is rendered again, and 四 makes room for it.
    cache.Get("三", *font, 40, 0, engine::TextAlign::Center);
    EXPECT_EQ(cache.renderCount(), 6u);
    // Size and outline are part of what was rendered.
    const auto* plain = cache.Get("三", *font, 40, 0, engine::TextAlign::Center);
    // This third kind of entry pushes out 五, not the plain 三 used just before, so the pointer
    // above stays valid.
    const auto* outlined = cache.Get("三", *font, 40, 3, engine::TextAlign::Center);
    ASSERT_TRUE(plain && outlined);
    EXPECT_EQ(plain->outline, nullptr);
    ASSERT_NE(outlined->outline, nullptr);
    // An outline of 3 adds 3 pixels on the left and 3 on the right.
    EXPECT_EQ(outlined->outlineWidth, outlined->width + 6);
}

}  // namespace
}  // namespace sdltest
