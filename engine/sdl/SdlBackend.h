#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <SDL_stdinc.h>

#include "engine/Backend.h"
#include "engine/sdl/DeferredAudio.h"
#include "engine/sdl/EventTranslator.h"
#include "engine/sdl/FramePacer.h"
#include "engine/sdl/PixelRect.h"
#include "engine/sdl/PresentMarks.h"
#include "engine/sdl/RenderChoice.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SceneDrawer;
class SdlAudio;

// The desktop (and Android) platform: a resizable SDL window that shows the reference canvas
// letterboxed, mouse and touch as one pointer, frame pacing that sleeps when nothing moves,
// and sound through SDL_mixer once the first frame shows, when a device opens.
class SdlBackend : public Backend {
public:
    // How the window starts.
    struct Options {
        int width = 540, height = 960;  // logical window size
        std::string title = "Orvane Match";
        bool vsync = true;
        bool audio = true;   // false: silent, without trying a device
        bool hidden = false; // no visible window (tests that only draw off screen)
        bool fitToDisplay = false; // the player's window: fits the display's usable area, keeps a minimum size
        std::filesystem::path keptPictures{}; // where decoded pictures are kept for the next start (empty: none)
        // How frames are drawn: Automatic draws in software, straight into the window and only where the
        // frame changed, when the only OpenGL there is renders on the CPU (no GPU); otherwise accelerated.
        enum class Drawing { Automatic, Software, Accelerated } drawing = Drawing::Automatic;
        // What Automatic chooses on; this machine as it is unless given.
        std::optional<RenderChoice::Machine> machine{};
        // Where a start notes that OpenGL rendered on the CPU, for the next start to draw in software without
        // asking it (empty: no note).
        std::filesystem::path drawingNote{};
    };

    explicit SdlBackend(Options options);
    SdlBackend() : SdlBackend(Options{}) {}
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // False when SDL, the window or the renderer could not start; error() says why.
    bool ok() const { return mRenderer != nullptr; }
    const std::string& error() const { return mError; }

    void PollEvents(std::vector<InputEvent>& out) override;
    double FrameSeconds(const Upcoming&) override { return mPacer.FrameSeconds(); }
    void Present() override;
    void Pace(bool animating, std::optional<double> wakeAfterSeconds) override;
    void Wake() override;
    AudioBackend& Audio() override { return *mAudio; }
    Vec2 windowSize() const override;
    // Writes the frame that Present drew last (window pixels, bars included) as a PNG.
    bool SaveScreenshot(const std::filesystem::path& file) override;
    // Reads the frame that Present drew last (window pixels, bars included) as RGB rows.
    bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) override;
    bool SetClipboardText(const std::string& text) override;

    // Switches between a window and the desktop-sized fullscreen (F11 and Alt+Enter do it too).
    void ToggleFullscreen();
    // Renderer output size in pixels (larger than the logical size on high-DPI screens).
    void OutputSize(int& width, int& height) const;
    SDL_Window* window() const { return mWindow; }
    // Frames actually drawn; a Present that finds the scene unchanged draws nothing.
    std::uint64_t drawnFrames() const { return mDrawnFrames; }
    // True when frames are drawn in software straight into the window, only where they changed.
    bool drawsInSoftware() const { return mSoftware; }
    // The rectangles of the window the last drawn frame covered.
    const std::vector<PixelRect>& drawnRects() const;

private:
    std::string mError;
    bool mSdlStarted = false;
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    bool CreateRenderer(RenderChoice::Way way, bool vsync);
    bool mGlOnCpu = false;  // OpenGL was asked, and found to render on the CPU
    // The first window's fitting, until the window manager has told its frame and the window stands inside.
    struct PendingFit {
        PixelRect usable;
        int width = 0, height = 0;  // as asked
        int askedX = 0, askedY = 0;
        bool asked = false;
        int minWidth = 0, minHeight = 0;  // as last set
        std::uint64_t until = 0;  // SDL ticks after which the window manager is not waited for any more
        // Long enough for a window manager to tell its frame; counted in time, not frames, since a window
        // left alone draws few frames, and each try asks the display server.
        static constexpr std::uint64_t kMilliseconds = 1500;
    };
    std::optional<PendingFit> mPendingFit;
    // Sizes and places the window, frame included, inside the usable area, and sets its minimum size; true once
    // it stands there with the frame the window manager told.
    bool FitFrame(PendingFit& pending);
    // Pushes the drawn rectangles (software) or the whole frame to the screen.
    void Show();
    // Reads the last frame at the output's size.
    bool ReadPixels(Uint32 format, void* pixels, int pitch);

    std::unique_ptr<SceneDrawer> mDrawer;
    bool mSoftware = false;
    std::uint64_t mDrawnFrames = 0;
    std::unique_ptr<DeferredAudio> mAudio = std::make_unique<DeferredAudio>(nullptr);
    SdlAudio* mMixer = nullptr;  // the device's sound inside mAudio, once it opened
    EventTranslator mEvents;
    FramePacer mPacer;
    PresentMarks mMarks;
    bool mVsync = false;
};

}  // namespace engine
