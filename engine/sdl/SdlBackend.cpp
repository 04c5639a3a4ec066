#include "engine/sdl/SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/sdl/DeferredAudio.h"
#include "engine/sdl/PngImage.h"
#include "engine/sdl/RenderChoice.h"
#include "engine/sdl/SceneDrawer.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/WindowFit.h"

namespace engine {
namespace {

// The usable area of the first display (panels and docks aside), in window units.
bool UsableArea(PixelRect& area) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return false;
    area = {usable.x, usable.y, usable.w, usable.h};
    return true;
}

// True when the renderer draws through an OpenGL that renders on the CPU: every frame would be
// rasterised whole and copied to the window whole.
bool OnSoftwareGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */)) : nullptr;
    if (!name) return false;
    for (const char* cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "SWR"})
        if (std::strstr(name, cpu)) return true;
    return false;
}

}  // namespace

bool SdlBackend::CreateRenderer(RenderChoice::Way way, bool vsync) {
    using Way = RenderChoice::Way;
    bool software = way == Way::Software;
    if (!software) {
        const Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
        mRenderer = SDL_CreateRenderer(mWindow, -1, flags);
        if (mRenderer && way == Way::Probe && OnSoftwareGl(mRenderer)) {
            // The driver it loaded stays to the end (neither the renderer nor the window lets it go); the note
            // spares the next start asking.
            SDL_DestroyRenderer(mRenderer);
            mRenderer = nullptr;
            mGlOnCpu = true;
        }
        software = !mRenderer;
    }
    if (software) {
        // Straight into the window's own pixels, not through an OpenGL texture of them.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!mRenderer) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(mRenderer, &info) == 0) {
        mVsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        mSoftware = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return true;
}

bool SdlBackend::FitFrame(PendingFit& pending) {
    // Once shown, the window manager tells the frame it drew. One that tells nothing (or a frame of nothing,
    // which is what no answer looks like) gets the usual frame's room: a window a little small does no harm,
    // one that reaches off the display hides the game's bottom.
    WindowFit::Frame frame;
    const bool told = SDL_GetWindowBordersSize(mWindow, &frame.top, &frame.left, &frame.bottom, &frame.right) == 0 &&
                      (frame.top != 0 || frame.left != 0 || frame.bottom != 0 || frame.right != 0);
    if (!told) frame = WindowFit::kUsualFrame;
    const WindowFit fit = WindowFit::Into(pending.usable, frame, pending.width, pending.height);
    int nowWidth = 0, nowHeight = 0, nowX = 0, nowY = 0;
    SDL_GetWindowSize(mWindow, &nowWidth, &nowHeight);
    SDL_GetWindowPosition(mWindow, &nowX, &nowY);
    if (nowWidth != fit.width || nowHeight != fit.height) SDL_SetWindowSize(mWindow, fit.width, fit.height);
    if (fit.minWidth != pending.minWidth || fit.minHeight != pending.minHeight) {
        SDL_SetWindowMinimumSize(mWindow, fit.minWidth, fit.minHeight);
        pending.minWidth = fit.minWidth;
        pending.minHeight = fit.minHeight;
    }
    // Some window managers put the window elsewhere than asked (the frame where the window was meant to be):
    // what it is off by is taken off the next request.
    const int offX = pending.asked ? nowX - pending.askedX : 0, offY = pending.asked ? nowY - pending.askedY : 0;
    const bool placed = nowX == fit.x && nowY == fit.y;
    if (!placed) {
        pending.askedX = fit.x - offX;
        pending.askedY = fit.y - offY;
        pending.asked = true;
        SDL_SetWindowPosition(mWindow, pending.askedX, pending.askedY);
    }
    return told && placed && nowWidth == fit.width && nowHeight == fit.height;
}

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
    if (TTF_Init() != 0) {
        mError = std::string("SDL_ttf could not start: ") + SDL_GetError();
        return;
    }
    using Asked = RenderChoice::Asked;
    const Asked asked = options.drawing == Options::Drawing::Software      ? Asked::Software
                        : options.drawing == Options::Drawing::Accelerated ? Asked::Accelerated
                                                                           : Asked::Automatic;
    const RenderChoice::Machine machine = options.machine ? *options.machine : RenderChoice::ThisMachine(options.drawingNote);
    const RenderChoice::Way way = RenderChoice::For(asked, machine);
    Uint32 windowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.hidden) windowFlags |= SDL_WINDOW_HIDDEN;
    int width = std::max(options.width, 1), height = std::max(options.height, 1);
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    PixelRect usable;
    const bool fit = options.fitToDisplay && UsableArea(usable);
    if (fit) {
        const WindowFit first = WindowFit::Into(usable, WindowFit::kUsualFrame, width, height);
        width = first.width;
        height = first.height;
        x = first.x;
        y = first.y;
    }
    mWindow = SDL_CreateWindow(options.title.c_str(), x, y, width, height, windowFlags);
    if (!mWindow) {
        mError = std::string("no window: ") + SDL_GetError();
        return;
    }
    if (!CreateRenderer(way, options.vsync)) {
        mError = std::string("no renderer: ") + SDL_GetError();
        return;
    }
    if (way == RenderChoice::Way::Probe && !options.drawingNote.empty())
        RenderChoice::Note(options.drawingNote, machine, mGlOnCpu);
    // After the renderer, which may make the window anew for OpenGL where it was placed first.
    if (fit) {
        mPendingFit = PendingFit{usable, options.width, options.height};
        mPendingFit->until = SDL_GetTicks64() + PendingFit::kMilliseconds;
        FitFrame(*mPendingFit);
    }
    mDrawer = std::make_unique<SceneDrawer>(mRenderer, mSoftware, options.keptPictures);

    if (options.audio) {
        mAudio = std::make_unique<DeferredAudio>([this]() -> std::unique_ptr<AudioBackend> {
            std::string error;
            std::unique_ptr<SdlAudio> audio = SdlAudio::Open(error);
            if (!audio) Debug::LogWarning("no sound device, playing silently: " + error);
            mMixer = audio.get();
            return audio;
        });
    }
}

SdlBackend::~SdlBackend() {
    mMixer = nullptr;
    mAudio.reset();
    mDrawer.reset();
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
    if (!mSdlStarted) return;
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
    const std::size_t before = out.size();
    while (SDL_PollEvent(&event)) mEvents.Translate(event, windowSize(), out);
    // A pointer or a key may be followed by a sound: a resting sound device opens again before it is needed.
    if (mMixer && mMixer->resting())
        for (std::size_t i = before; i < out.size(); ++i)
            if (out[i].type == InputEvent::Type::PointerDown || out[i].type == InputEvent::Type::PointerMove ||
                out[i].type == InputEvent::Type::KeyDown) {
                mMixer->Wake();
                break;
            }
    if (mEvents.TakeFullscreenRequest()) ToggleFullscreen();
    // The window manager tells its frame, and where it put the window, over the first frames.
    if (mPendingFit && (FitFrame(*mPendingFit) || SDL_GetTicks64() >= mPendingFit->until)) mPendingFit.reset();
}

void SdlBackend::ToggleFullscreen() {
    if (!mWindow) return;
    const bool fullscreen = (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(mWindow, fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlBackend::Present() {
    // Nobody sees a minimised window; restoring it asks for a redraw.
    if (!ok() || (SDL_GetWindowFlags(mWindow) & SDL_WINDOW_MINIMIZED)) return;
    if (mEvents.TakeDeviceReset()) mDrawer->ResetTextures();
    if (mEvents.TakeRedrawRequest()) mDrawer->Invalidate();
    int width = 0, height = 0;
    OutputSize(width, height);
    if (width <= 0 || height <= 0) return;
    // An unchanged scene keeps the picture on screen, which is what makes idling cheap.
    if (!mDrawer->Collect(windowSize(), width, height)) return;
    mDrawer->Draw();
    ++mDrawnFrames;
    Show();
    mMarks.Mark();
    // The sound and the game controllers start once the first frame shows.
    mAudio->Open();
    mEvents.StartControllers();
}

const std::vector<PixelRect>& SdlBackend::drawnRects() const {
    static const std::vector<PixelRect> none;
    return mDrawer ? mDrawer->drawnRects() : none;
}

void SdlBackend::Show() {
    if (!mSoftware) {
        SDL_RenderPresent(mRenderer);
        return;
    }
    SDL_RenderFlush(mRenderer);
    std::vector<SDL_Rect> rects;
    for (const PixelRect& rect : mDrawer->drawnRects()) rects.push_back({rect.x, rect.y, rect.w, rect.h});
    SDL_UpdateWindowSurfaceRects(mWindow, rects.data(), static_cast<int>(rects.size()));
}

void SdlBackend::Pace(bool animating, std::optional<double> wakeAfterSeconds) {
    if (!ok()) return;
    // A silent sound device closes after a while; the wait ends when it is due to.
    if (mMixer)
        if (const auto rest = mMixer->RestIfSilent(static_cast<double>(SDL_GetTicks64()) / 1000.0))
            wakeAfterSeconds = std::min(wakeAfterSeconds.value_or(*rest), *rest);
    if (animating) {
        // With vsync the present already waited for the display; the sleep only guards against
        // drivers that ignore it, or displays faster than the target rate.
        mPacer.WaitNextFrame(Application::targetFrameRate, mVsync ? 0.002 : 0.0);
        return;
    }
    if (wakeAfterSeconds) {
        // Rounded up, so the frame never comes before what it wakes for.
        const double milliseconds = std::ceil(std::max(*wakeAfterSeconds, 0.0) * 1000.0);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(milliseconds, 1e9)));
    } else {
        SDL_WaitEvent(nullptr);
    }
    mPacer.Restart();
}

void SdlBackend::Wake() {
    // Pushing an event is safe from any thread and ends a wait for one.
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

bool SdlBackend::ReadPixels(Uint32 format, void* pixels, int pitch) {
    int width = 0, height = 0;
    OutputSize(width, height);
    // Drawn in software, the window still holds the last frame; otherwise the frame is drawn again,
    // into the back buffer that the next frame draws over whole.
    if (!mSoftware) mDrawer->DrawWhole(windowSize(), width, height);
    return SDL_RenderReadPixels(mRenderer, nullptr, format, pixels, pitch) == 0;
}

bool SdlBackend::SaveScreenshot(const std::filesystem::path& file) {
    if (!ok() || mDrawnFrames == 0) return false;
    int width = 0, height = 0;
    OutputSize(width, height);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    const bool read = ReadPixels(SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::string error = read ? "" : SDL_GetError();
    const bool saved = read && PngImage::Save(surface, file, error);
    if (!saved) Debug::LogError("cannot write the screenshot " + file.string() + ": " + error);
    SDL_FreeSurface(surface);
    return saved;
}

bool SdlBackend::ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) {
    if (!ok() || mDrawnFrames == 0) return false;
    int outputWidth = 0, outputHeight = 0;
    OutputSize(outputWidth, outputHeight);
    if (outputWidth <= 0 || outputHeight <= 0) return false;
    rgb.assign(static_cast<std::size_t>(outputWidth) * outputHeight * 3, 0);
    if (!ReadPixels(SDL_PIXELFORMAT_RGB24, rgb.data(), outputWidth * 3)) return false;
    width = outputWidth;
    height = outputHeight;
    return true;
}

bool SdlBackend::SetClipboardText(const std::string& text) { return ok() && SDL_SetClipboardText(text.c_str()) == 0; }

}  // namespace engine
