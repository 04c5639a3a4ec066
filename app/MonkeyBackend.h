#pragma once
#include "engine/headless/HeadlessBackend.h"

// The headless back end with a window that can change size, and pointer events aimed in window pixels or
// in canvas units through the window's current size, as a desktop's mouse or a phone's finger sends them.
class MonkeyBackend : public engine::HeadlessBackend {
public:
    MonkeyBackend(double stepSeconds, engine::Vec2 window);

    // Gives the window a new size; the frame loop hears it with the next frame's events.
    void Resize(engine::Vec2 window);
    engine::Vec2 windowSize() const override { return mWindow; }

    // A pointer event at a point of the window (pixels, origin top-left).
    void PointerAtPixel(engine::InputEvent::Type type, engine::Vec2 pixel);
    // A pointer event at a point of the canvas (canvas units, origin centre, y up).
    void PointerAtCanvas(engine::InputEvent::Type type, engine::Vec2 canvas);
    // A lifecycle event (pause, resume) for the next frame.
    void Lifecycle(engine::InputEvent::Type type);
    // A key pressed and released.
    void Press(engine::KeyCode key);
    // Whether every event given has reached the frame loop.
    bool drained() const { return mQueued == 0; }

    void PollEvents(std::vector<engine::InputEvent>& out) override;

private:
    void Queue(engine::InputEvent event);

    engine::Vec2 mWindow;
    std::size_t mQueued = 0;
};
