#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realSeconds, bool afterIdle) {
    const double real = std::max(realSeconds, 0.0);
    const double step = afterIdle ? real : std::min(real, static_cast<double>(kMaximumDeltaTime));
    ++sFrame;
    sUnscaledDelta = static_cast<float>(step);
    sUnscaledTime += sUnscaledDelta;
    sDelta = sUnscaledDelta * sTimeScale;
    sTime += sDelta;
}

std::optional<double> Time::SecondsToWakeUp() {
    const std::optional<double> due = sWakeUp ? sWakeUp() : std::nullopt;
    // A stopped game clock never reaches a timer.
    if (!due || sTimeScale <= 0) return std::nullopt;
    return std::max(0.0, (*due - sTime) / sTimeScale);
}

void Time::Reset() {
    sDelta = sUnscaledDelta = 0;
    sTimeScale = 1;
    sTime = sUnscaledTime = 0;
    sFrame = 0;
    sWakeUp = nullptr;
}

}  // namespace engine
