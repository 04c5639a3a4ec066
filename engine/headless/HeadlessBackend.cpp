#include "engine/headless/HeadlessBackend.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Camera.h"
#include "engine/Time.h"

namespace engine {

HeadlessBackend::HeadlessBackend(double stepSeconds, int width, int height)
    : mStep(stepSeconds), mWindow{static_cast<float>(width), static_cast<float>(height)} {}

InputEvent HeadlessBackend::Pointer(InputEvent::Type type, float worldX, float worldY, bool touch) const {
    InputEvent event{type};
    event.touch = touch;
    event.position = Camera::WorldToScreenPoint({worldX, worldY}, mWindow);
    return event;
}

void HeadlessBackend::PointerDown(float x, float y, bool touch) { Push(Pointer(InputEvent::Type::PointerDown, x, y, touch)); }
void HeadlessBackend::PointerMove(float x, float y, bool touch) { Push(Pointer(InputEvent::Type::PointerMove, x, y, touch)); }
void HeadlessBackend::PointerUp(float x, float y, bool touch) { Push(Pointer(InputEvent::Type::PointerUp, x, y, touch)); }

void HeadlessBackend::Key(KeyCode key) {
    InputEvent down{InputEvent::Type::KeyDown};
    down.key = key;
    InputEvent up{InputEvent::Type::KeyUp};
    up.key = key;
    Push(down);
    Push(up);
}

double HeadlessBackend::FrameSeconds(const Upcoming& next) {
    if (!mJumping || std::exchange(mStepNext, false) || next.nextFrame || !mQueue.empty() || mStep <= 0) return mStep;
    // Real seconds until the earliest due time, on either clock.
    std::optional<double> wait;
    if (next.due && Time::timeScale() > 0) wait = (*next.due - Time::time()) / Time::timeScale();
    if (next.dueReal) wait = std::min(wait.value_or(*next.dueReal), *next.dueReal - Time::unscaledTime());
    if (!wait || *wait <= mStep) return mStep;
    // Whole steps to the one before the due step (a hair of slack for the clock's rounding): the frame in
    // which the due thing happens then runs one step long, as with plain stepping, so what starts in it
    // (a tween takes its first step as long as its frame) starts alike.
    const double steps = std::ceil(*wait / mStep - 1e-6);
    return std::max(1.0, steps - 1) * mStep;
}

void HeadlessBackend::PollEvents(std::vector<InputEvent>& out) {
    // One event per frame, so a press, each move and the release land on frames of their own.
    if (mQueue.empty()) return;
    out.push_back(mQueue.front());
    mQueue.pop_front();
    // A key's down and up edges stay paired in one frame each; resize and lifecycle events pass at once.
    while (!mQueue.empty() && (mQueue.front().type == InputEvent::Type::Resize ||
                               mQueue.front().type == InputEvent::Type::Pause ||
                               mQueue.front().type == InputEvent::Type::Resume)) {
        out.push_back(mQueue.front());
        mQueue.pop_front();
    }
}

}  // namespace engine
