/*
 * Turns simulated input into engine events and tracks how many are still undelivered. Senders
 * build an event and hand it to Queue, which counts it and pushes it to the headless base.
 * PollEvents takes delivered events off that count, which drained() tests.
 */
#include "app/MonkeyBackend.h"

#include <algorithm>

#include "engine/Camera.h"

MonkeyBackend::MonkeyBackend(double stepSeconds, engine::Vec2 window)
    : engine::HeadlessBackend(stepSeconds, static_cast<int>(window.x), static_cast<int>(window.y)), mWindow(window) {}

void MonkeyBackend::Resize(engine::Vec2 window) {
    // Changes at once, so canvas points aimed from here on convert with the new size, even before
    // the resize event is polled.
    mWindow = window;
    engine::InputEvent resize{engine::InputEvent::Type::Resize};
    resize.position = window;
    Queue(resize);
}

void MonkeyBackend::PointerAtPixel(engine::InputEvent::Type type, engine::Vec2 pixel) {
    engine::InputEvent event{type};
    // The monkey's fingers, as on the phone: its board moves aim with the finger's lift.
    event.touch = true;
    event.position = pixel;
    Queue(event);
}

void MonkeyBackend::PointerAtCanvas(engine::InputEvent::Type type, engine::Vec2 canvas) {
    PointerAtPixel(type, engine::Camera::WorldToScreenPoint(canvas, mWindow));
}

void MonkeyBackend::Lifecycle(engine::InputEvent::Type type) { Queue(engine::InputEvent{type}); }

void MonkeyBackend::Press(engine::KeyCode key) {
    engine::InputEvent down{engine::InputEvent::Type::KeyDown};
    down.key = key;
    engine::InputEvent up{engine::InputEvent::Type::KeyUp};
    up.key = key;
    Queue(down);
    Queue(up);
}

void MonkeyBackend::Queue(engine::InputEvent event) {
    ++mQueued;
    Push(event);
}

void MonkeyBackend::PollEvents(std::vector<engine::InputEvent>& out) {
    const std::size_t before = out.size();
    engine::HeadlessBackend::PollEvents(out);
    // Only the growth of out counts, as it may arrive non-empty. The min stops the unsigned count
    // wrapping: 2 queued and 3 appended leaves 0.
    mQueued -= std::min(mQueued, out.size() - before);
}
