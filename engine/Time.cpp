/*
 * Keeps a scaled and an unscaled clock for the current world and gathers the times at which an
 * idle frame loop must wake. Every static call goes through Clock(), so it acts on whichever world
 * is current. Advance moves both clocks and drops the wake requests, which components then make
 * again during the frame.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Time& Time::Clock() { return World::Current().time; }

float Time::deltaTime() { return Clock().mDelta; }
float Time::unscaledDeltaTime() { return Clock().mUnscaledDelta; }
double Time::time() { return Clock().mTime; }
double Time::unscaledTime() { return Clock().mUnscaledTime; }
std::uint64_t Time::frameCount() { return Clock().mFrame; }
float Time::timeScale() { return Clock().mTimeScale; }
void Time::SetTimeScale(float scale) { Clock().mTimeScale = scale < 0 ? 0 : scale; }

void Time::SetWakeUp(std::function<std::optional<double>()> nextDue) { Clock().mWakeUp = std::move(nextDue); }

std::optional<double> Time::NextWakeUp() {
    Time& clock = Clock();
    return clock.mWakeUp ? clock.mWakeUp() : std::nullopt;
}

void Time::WakeAt(double gameTime) {
    Time& clock = Clock();
    // The earliest request wins: asking for 8 and then 5 leaves 5, and a later 9 changes nothing.
    clock.mWakeAt = clock.mWakeAt ? std::min(*clock.mWakeAt, gameTime) : gameTime;
}

void Time::WakeAtRealTime(double unscaledTime) {
    Time& clock = Clock();
    clock.mWakeAtReal = clock.mWakeAtReal ? std::min(*clock.mWakeAtReal, unscaledTime) : unscaledTime;
}

void Time::WakeToShow(double unscaledTime) {
    Time& clock = Clock();
    clock.mWakeToShow = clock.mWakeToShow ? std::min(*clock.mWakeToShow, unscaledTime) : unscaledTime;
}

std::optional<double> Time::wakeToShow() { return Clock().mWakeToShow; }
std::optional<double> Time::wakeAt() { return Clock().mWakeAt; }
std::optional<double> Time::wakeAtRealTime() { return Clock().mWakeAtReal; }

std::optional<double> Time::SecondsToWakeUp() {
    Time& clock = Clock();
    const std::optional<double> due = NextWakeUp();
    // A stopped game clock never reaches a timer.
    if (!due || clock.mTimeScale <= 0) return std::nullopt;
    // Game seconds become real ones: due at 10, now 4, scale 2 gives 3. An overdue time gives 0.
    return std::max(0.0, (*due - clock.mTime) / clock.mTimeScale);
}

void Time::Advance(double realSeconds, bool afterIdle) {
    Time& clock = Clock();
    const double real = std::max(realSeconds, 0.0);
    // A stall of 0.5 s counts as a third of a second, but after an idle wait as the full 0.5.
    const double step = afterIdle ? real : std::min(real, static_cast<double>(kMaximumDeltaTime));
    ++clock.mFrame;
    clock.mWakeAt.reset();
    clock.mWakeAtReal.reset();
    clock.mWakeToShow.reset();
    clock.mUnscaledDelta = static_cast<float>(step);
    clock.mUnscaledTime += clock.mUnscaledDelta;
    clock.mDelta = clock.mUnscaledDelta * clock.mTimeScale;
    clock.mTime += clock.mDelta;
}

void Time::Reset() { Clock() = Time(); }

}  // namespace engine
