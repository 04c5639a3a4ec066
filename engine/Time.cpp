#include "engine/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(double realSeconds) {
    const float step = std::clamp(static_cast<float>(realSeconds), 0.0f, kMaximumDeltaTime);
    ++sFrame;
    sUnscaledDelta = step;
    sUnscaledTime += step;
    sDelta = step * sTimeScale;
    sTime += sDelta;
}

void Time::Reset() {
    sDelta = sUnscaledDelta = 0;
    sTimeScale = 1;
    sTime = sUnscaledTime = 0;
    sFrame = 0;
}

}  // namespace engine
