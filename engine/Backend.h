#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Input.h"
#include "engine/Math.h"
#include "engine/Upcoming.h"

namespace engine {

// What the frame loop needs from a platform: events, a clock, drawing, pacing and sound.
class Backend {
public:
    virtual ~Backend() = default;
    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<InputEvent>& out) = 0;
    // Seconds to advance the game clock by for the coming frame; `next` is what the world waits for.
    virtual double FrameSeconds(const Upcoming& next) = 0;
    // True when FrameSeconds may pass over more time than a frame at once (a clock that jumps to
    // what is due), which the game clock then takes whole.
    virtual bool jumps() const { return false; }
    // Draws the scene.
    virtual void Present() = 0;
    // Waits before the next frame: a frame's remaining time while something moves; otherwise until
    // an event, or until wakeAfterSeconds have passed when something is due then.
    virtual void Pace(bool animating, std::optional<double> wakeAfterSeconds) = 0;
    // Ends a Pace wait early; may be called from any thread.
    virtual void Wake() {}
    virtual AudioBackend& Audio() = 0;
    // The window's size in logical pixels; the one place the frame loop learns it from.
    virtual Vec2 windowSize() const = 0;
    // Writes the last drawn frame as a PNG; false when this back end cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file) { return false; }
    // Reads the last drawn frame as 24-bit RGB rows, top row first; false when this back end has none.
    virtual bool ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) { return false; }
    // Puts the text on the system clipboard; false when this back end has none.
    virtual bool SetClipboardText(const std::string& text) { return false; }
};

}  // namespace engine
