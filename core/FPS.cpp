/*
 * Averages the frame rate over intervals and shows it with the process's memory on a panel. Awake
 * builds the panel and fills it once; Update gathers frames until the countdown ends, then stores
 * the rate and calls Refresh, so memory is read only at those moments.
 */
#include "core/FPS.h"

#include <cstdio>
#include <string>

#include "core/ProcessMemory.h"
#include "engine/Time.h"

namespace {
// Formats a byte count in displayed units: 1572864 bytes give 1.50 after the label.
std::string Figure(const char* label, double bytes) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%.2f", label, bytes / FPS::m_KBSize);
    return text;
}
}  // namespace

void FPS::Awake() {
    DebugPanel::Layout layout;
    layout.lines = 6;
    layout.width = 430;
    layout.height = 6 * 40 + 16;
    mPanel = std::make_unique<DebugPanel>(gameObject(), "FPSPanel", layout);
    timeleft = updateInterval;
    Refresh();
}

void FPS::Update() {
    const float frameTime = engine::Time::deltaTime();
    // A paused clock has no frame time to divide by.
    if (frameTime <= 0) return;
    timeleft -= frameTime;
    // The result is the mean of per-frame rates: at scale 1, frames of 0.01 and 0.03 seconds give
    // (100 + 33.3) / 2 = 66.7.
    accum += engine::Time::timeScale() / frameTime;
    ++frames;
    if (timeleft > 0) return;
    mFps = accum / static_cast<float>(frames);
    timeleft = updateInterval;
    accum = 0;
    frames = 0;
    Refresh();
}

void FPS::Refresh() {
    const ProcessMemory memory = ProcessMemory::Read();
    char rate[32];
    std::snprintf(rate, sizeof rate, "%.2f FPS", mFps);
    mPanel->SetLine(0, rate);
    mPanel->SetLine(1, Figure("AllocatedMem = ", static_cast<double>(memory.residentBytes)));
    mPanel->SetLine(2, Figure("ReservedMem = ", static_cast<double>(memory.virtualBytes)));
    mPanel->SetLine(3, Figure("UsedReservedMem = ", static_cast<double>(memory.virtualBytes - memory.residentBytes)));
    mPanel->SetLine(4, Figure("monoUsedSize = ", static_cast<double>(memory.heapInUse)));
    mPanel->SetLine(5, Figure("monoHeapSize  = ", static_cast<double>(memory.heapReserved)));
}
