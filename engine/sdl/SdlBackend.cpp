#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudio.h"

namespace engine {
namespace {

// Room left for the window manager's frame and title bar around the first window.
constexpr int kFrameRoom = 16, kTitleRoom = 48;
// The smallest window the canvas is still usable in (a quarter of the reference canvas each way).
constexpr int kMinWidth = 270, kMinHeight = 480;

// Shrinks the first window, keeping its shape, so that it fits the display's usable area (panels and docks
// aside) with its frame, and places it in the middle of that area.
void FitToUsableArea(int& width, int& height, int& x, int& y) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= kFrameRoom || usable.h <= kTitleRoom) return;
    const double fit = std::min({1.0, double(usable.w - kFrameRoom) / width, double(usable.h - kTitleRoom) / height});
    width = std::max(1, static_cast<int>(width * fit));
    height = std::max(1, static_cast<int>(height * fit));
    x = usable.x + (usable.w - width) / 2;
    y = usable.y + kTitleRoom + (usable.h - kTitleRoom - height) / 2;
}

}  // namespace

SdlBackend::SdlBackend(Options options) {
    SDL_SetHint(SDL_HINT_APP_NAME, options.title.c_str());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // A puzzle left alone should not keep the screen awake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        mError = std::string("SDL could not start: ") + SDL_GetError();
        return;
    }
    mSdlStarted = true;
    if (TTF_Init() != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        mError = std::string("SDL_ttf or SDL_image could not start: ") + SDL_GetError();
        return;
    }
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) windowFlags |= SDL_WINDOW_HIDDEN;
    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    if (options.fitToDisplay) FitToUsableArea(width, height, x, y);
    mWindow = SDL_CreateWindow(options.title.c_str(), x, y, width, height, windowFlags);
    if (!mWindow) {
        mError = std::string("no window: ") + SDL_GetError();
        return;
    }
    if (options.fitToDisplay) SDL_SetWindowMinimumSize(mWindow, std::min(kMinWidth, width), std::min(kMinHeight, height));
    const Uint32 rendererFlags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    mRenderer = SDL_CreateRenderer(mWindow, -1, rendererFlags);
    if (!mRenderer) mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!mRenderer) {
        mError = std::string("no renderer: ") + SDL_GetError();
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(mRenderer, &info) == 0) mVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    mDrawer = std::make_unique<SceneDrawer>(mRenderer);

    if (options.audio) {
        std::string audioError;
        if (auto audio = SdlAudio::Open(audioError)) mAudio = std::move(audio);
        else Debug::LogWarning("no sound device, playing silently: " + audioError);
    }
}

SdlBackend::~SdlBackend() {
    mAudio.reset();
    mDrawer.reset();
    if (mFrame) SDL_DestroyTexture(mFrame);
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (!mSdlStarted) return;
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

void SdlBackend::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &width, &height);
}

Vec2 SdlBackend::windowSize() const {
    int width = 0, height = 0;
    if (mWindow) SDL_GetWindowSize(mWindow, &width, &height);
    return {float(std::max(width, 1)), float(std::max(height, 1))};
}

void SdlBackend::PollEvents(std::vector<InputEvent>& out) {
    if (!ok()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) mEvents.Translate(event, windowSize(), out);
    if (mEvents.TakeFullscreenRequest()) ToggleFullscreen();
}

void SdlBackend::ToggleFullscreen() {
    if (!mWindow) return;
    const bool fullscreen = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(mWindow, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::Present() {
    // Nobody sees a minimised window; restoring it asks for a redraw.
    if (!ok() || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED)) return;
    if (mEvents.TakeDeviceReset()) {
        mDrawer->ResetTextures();
        if (mFrame) SDL_DestroyTexture(mFrame);
        mFrame = nullptr;
    }
    if (mEvents.TakeRedrawRequest()) mDrawer->Invalidate();
    int width = 0, height = 0;
    OutputSize(width, height);
    if (width <= 0 || height <= 0) return;
    // An unchanged scene keeps the picture on screen, which is what makes idling cheap.
    if (!mDrawer->Collect(windowSize(), width, height)) return;

    // Frames are drawn off screen first, so the last one can still be read for a screenshot.
    if (mFrame && (mFrameWidth != width || mFrameHeight != height)) {
        SDL_DestroyTexture(mFrame);
        mFrame = nullptr;
    }
    if (!mFrame) {
        mFrame = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
        mFrameWidth = width;
        mFrameHeight = height;
    }
    if (mFrame) SDL_SetRenderTarget(mRenderer, mFrame);
    mDrawer->Draw();
    if (mFrame) {
        SDL_SetRenderTarget(mRenderer, nullptr);
        SDL_RenderCopy(mRenderer, mFrame, nullptr, nullptr);
    }
    ++mDrawnFrames;
    SDL_RenderPresent(mRenderer);
    mMarks.Mark();
}

void SdlBackend::Pace(bool animating, double idleTimeoutSeconds) {
    if (!ok()) return;
    if (animating) {
        // With vsync the present already waited for the display; the sleep only guards against
        // drivers that ignore it, or displays faster than the target rate.
        mPacer.WaitNextFrame(Application::targetFrameRate, mVsync ? 0.002 : 0.0);
        return;
    }
    const int milliseconds = static_cast<int>(std::lround(std::max(idleTimeoutSeconds, 0.0) * 1000.0));
    SDL_WaitEventTimeout(nullptr, milliseconds);
    mPacer.Restart();
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!ok() || !mFrame || mDrawnFrames == 0) return false;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, mFrameWidth, mFrameHeight, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    SDL_SetRenderTarget(mRenderer, mFrame);
    const bool read = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) == 0;
    SDL_SetRenderTarget(mRenderer, nullptr);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool saved = read && IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!saved) Debug::LogError("cannot write the screenshot " + file.string() + ": " + SDL_GetError());
    SDL_FreeSurface(surface);
    return saved;
}

bool SdlBackend::ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) {
    if (!ok() || !mFrame || mDrawnFrames == 0) return false;
    rgb.assign(static_cast<std::size_t>(mFrameWidth) * mFrameHeight * 3, 0);
    SDL_SetRenderTarget(mRenderer, mFrame);
    const bool read = SDL_RenderReadPixels(mRenderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), mFrameWidth * 3) == 0;
    SDL_SetRenderTarget(mRenderer, nullptr);
    if (!read) return false;
    width = mFrameWidth;
    height = mFrameHeight;
    return true;
}

bool SdlBackend::SetClipboardText(const std::string& text) { return ok() && SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace engine
