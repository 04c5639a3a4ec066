#pragma once
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlBackend.h"

namespace sdltest {

using Rgb = std::array<int, 3>;

inline bool HaveDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// A PNG read back into RGBA bytes.
class Picture {
public:
    static Picture Load(const std::filesystem::path& file) {
        Picture picture;
        std::string error;
        SDL_Surface* loaded = engine::PngImage::Load(file, error);
        if (!loaded) return picture;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return picture;
        picture.width = rgba->w;
        picture.height = rgba->h;
        picture.bytes.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(&picture.bytes[static_cast<std::size_t>(y) * rgba->w * 4],
                        static_cast<const unsigned char*>(rgba->pixels) + y * rgba->pitch, static_cast<std::size_t>(rgba->w) * 4);
        SDL_FreeSurface(rgba);
        return picture;
    }

    bool empty() const { return bytes.empty(); }
    Rgb At(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
        return {bytes[i], bytes[i + 1], bytes[i + 2]};
    }
    int AlphaAt(int x, int y) const { return bytes[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
    // Mean colour of a w x h box with its top-left corner at (x, y).
    Rgb Mean(int x, int y, int w, int h) const {
        long sum[3] = {0, 0, 0};
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                const Rgb c = At(i, j);
                for (int k = 0; k < 3; ++k) sum[k] += c[k];
            }
        const long n = static_cast<long>(w) * h;
        return {int(sum[0] / n), int(sum[1] / n), int(sum[2] / n)};
    }

    int width = 0, height = 0;
    std::vector<unsigned char> bytes;
};

inline int Distance(Rgb a, Rgb b) {
    int most = 0;
    for (int k = 0; k < 3; ++k) most = std::max(most, std::abs(a[k] - b[k]));
    return most;
}

// Window pixel of a canvas point (the screenshots are taken at a pixel ratio of 1).
inline SDL_Point PixelOf(engine::Vec2 canvas) {
    const engine::Vec2 p = engine::Camera::WorldToScreenPoint(canvas);
    return {static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))};
}

// A fixture with a window, an engine on it and an empty scene; skips without a display.
class SdlTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!HaveDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        engine::ResourceFiles::SetRoot(ORVANE_RESOURCES_DIR);
        mFolder = std::filesystem::temp_directory_path() / ("orvane-sdl-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
    }
    void TearDown() override {
        mLoop.reset();
        mBackend.reset();
        std::error_code ec;
        if (!mFolder.empty() && !std::getenv("KEEP_FRAMES")) std::filesystem::remove_all(mFolder, ec);
    }

    engine::SdlBackend& Open(int width, int height) {
        mLoop.reset();
        // The old window goes first: its SDL_Quit would end the new one's SDL.
        mBackend.reset();
        // Hidden: the tests share one display, and a visible window would take focus and the
        // display's pointer from the windows of other tests running beside it.
        engine::SdlBackend::Options options{width, height, "test", false, false};
        options.hidden = true;
        mBackend = std::make_unique<engine::SdlBackend>(options);
        EXPECT_TRUE(mBackend->ok()) << mBackend->error();
        // A new engine: the scene the test builds lives in its clean world.
        mLoop = std::make_unique<engine::Engine>(*mBackend);
        return *mBackend;
    }

    // Draws the scene and reads the frame back.
    Picture Render() {
        mBackend->Present();
        const auto file = mFolder / ("frame" + std::to_string(mShots++) + ".png");
        EXPECT_TRUE(mBackend->SaveScreenshot(file));
        return Picture::Load(file);
    }

    // The window's pixels now, as RGB.
    std::vector<std::uint8_t> Window() {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgb;
        EXPECT_TRUE(mBackend->ReadFrame(width, height, rgb));
        return rgb;
    }
    // The same scene drawn whole, as after the window lost its pixels: the scene stays as it is, only the
    // window is drawn again.
    std::vector<std::uint8_t> Whole() {
        SDL_Event exposed{};
        exposed.type = SDL_WINDOWEVENT;
        exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
        exposed.window.windowID = SDL_GetWindowID(mBackend->window());
        SDL_PushEvent(&exposed);
        std::vector<engine::InputEvent> events;
        mBackend->PollEvents(events);
        mBackend->Present();
        return Window();
    }
    // The pixels that differ between two frames; every pixel when their sizes differ.
    static int Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        if (a.size() != b.size()) return static_cast<int>(std::max(a.size(), b.size()) / 3);
        int count = 0;
        for (std::size_t i = 0; i + 2 < a.size(); i += 3) count += (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]);
        return count;
    }

    // A root screen layer the size of the canvas.
    static engine::GameObject* Layer(const std::string& name, int sortingOrder = 0) {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->SetSize({engine::Camera::kCanvasWidth, engine::Camera::kCanvasHeight});
        root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
        return root;
    }

    // An image of a painted picture at its own size (or the given one), or a plain rectangle.
    static engine::Image* AddImage(engine::GameObject* parent, const std::string& name, const std::string& sprite,
                                  engine::Vec2 at, engine::Vec2 size = {}) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->SetLocalPosition({at.x, at.y, 0});
        auto* image = object->AddComponent<engine::Image>();
        if (!sprite.empty()) {
            image->sprite = engine::Resources::Load<engine::Sprite>("Image/" + sprite);
            EXPECT_TRUE(image->sprite) << sprite;
            image->SetNativeSize();
        }
        if (size.x > 0) object->SetSize(size);
        return image;
    }

    static engine::Image* AddRect(engine::GameObject* parent, engine::Vec2 at, engine::Vec2 size, engine::Color color) {
        engine::Image* image = AddImage(parent, "rect", "", at, size);
        image->color = color;
        return image;
    }

    static Picture Art(const std::string& name) {
        return Picture::Load(std::filesystem::path(ORVANE_RESOURCES_DIR) / "Image" / (name + ".png"));
    }

    std::unique_ptr<engine::SdlBackend> mBackend;
    std::unique_ptr<engine::Engine> mLoop;
    std::filesystem::path mFolder;
    int mShots = 0;
};

}  // namespace sdltest
