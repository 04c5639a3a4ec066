/*
 * Merges two event sources into one input stream: the real window gives its state changes, the
 * headless base gives the pointer, rescaled to the window.
 */
#include "app/WatchBackend.h"

#ifdef ORVANE_HAVE_SDL
#include "engine/Camera.h"

void WatchBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    using Type = engine::InputEvent::Type;
    // Collected apart from out, so that the window's own pointer and key events are dropped here.
    std::vector<engine::InputEvent> window;
    mWindow.PollEvents(window);
    for (const engine::InputEvent& event : window)
        if (event.type == Type::Resize || event.type == Type::Pause || event.type == Type::Resume || event.type == Type::Quit)
            out.push_back(event);
    // The bot aims in the pixels of the headless window; the same canvas point in this window's pixels.
    const std::size_t first = out.size();
    HeadlessBackend::PollEvents(out);
    for (std::size_t i = first; i < out.size(); ++i) {
        engine::InputEvent& event = out[i];
        if (event.type != Type::PointerDown && event.type != Type::PointerMove && event.type != Type::PointerUp) continue;
        // The base's size is named explicitly: a plain windowSize() is the real window's, and the
        // two conversions would cancel out.
        const engine::Vec2 canvas = engine::Camera::ScreenToWorldPoint(event.position, HeadlessBackend::windowSize());
        event.position = engine::Camera::WorldToScreenPoint(canvas, mWindow.windowSize());
    }
}

double WatchBackend::FrameSeconds(const engine::Upcoming& next) {
    // Set before the window's clock is asked, replacing an idle pace that came through Pace().
    mWindow.Pace(true, std::nullopt);
    return mWindow.FrameSeconds(next);
}
#endif
