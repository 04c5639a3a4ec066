/*
 * Samples the process heap once per frame while the panel is shown and prints the figures as lines
 * of text. Update runs Measure before Refresh, so the text shows the current frame's reading.
 * Measure compares each reading with the previous one, kept in _allocMem, to spot releases, and
 * works out growth on a slower timer. Awake must come first, since it creates the panel that
 * Update uses.
 */
#include "core/AllocationStats.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/ProcessMemory.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Time.h"

namespace {
double MB(std::size_t bytes) { return static_cast<double>(bytes) / ProcessMemory::kBytesPerMB; }

template <typename... Args>
std::string Format(const char* format, Args... args) {
    char text[160];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}
}  // namespace

void AllocationStats::Awake() {
    DebugPanel::Layout layout;
    layout.lines = 6;
    layout.width = 640;
    layout.height = 6 * 40 + 16;
    layout.left = engine::Camera::kCanvasWidth - layout.width;
    mPanel = std::make_unique<DebugPanel>(gameObject(), "AllocationStatsPanel", layout);
    _allocMem = ProcessMemory::Read().heapInUse;
}

void AllocationStats::Update() {
    const bool shown = (show && engine::Application::isPlaying) || showInEditor;
    mPanel->SetVisible(shown);
    // While hidden nothing is measured, so the first comparison after showing again spans the
    // whole hidden time.
    if (!shown) return;
    Measure();
    Refresh();
}

void AllocationStats::Measure() {
    const float now = static_cast<float>(engine::Time::unscaledTime());
    const std::size_t before = _allocMem;
    _allocMem = ProcessMemory::Read().heapInUse;
    // Adding to the new reading avoids an unsigned subtraction that would wrap when the heap grew.
    // A fall from 200000 to 134464 bytes is exactly 65536 and counts.
    if (before >= _allocMem + kReleaseBytes) {
        ++lastCollectNum;
        delta = now - lastCollect;
        lastCollect = now;
        lastDeltaTime = engine::Time::deltaTime();
        collectAlloc = before;
    }
    _peakAlloc = std::max(_peakAlloc, _allocMem);
    if (now - lastAllocSet > 0.3f) {
        // A fall keeps the previous rate. The first sample compares with 0 and so reports the
        // whole heap in use.
        if (_allocMem >= lastAllocMemory) allocRate = _allocMem - lastAllocMemory;
        lastAllocSet = now;
        lastAllocMemory = _allocMem;
    }
}

void AllocationStats::Refresh() {
    const double frameRate = lastDeltaTime > 0 ? 1.0 / lastDeltaTime : 0.0;
    mPanel->SetLine(0, Format("当前内存占用 : %.2fMB", MB(_allocMem)));
    mPanel->SetLine(1, Format("最高内存占用 : %.2fMB (last  collect %.2f MB)", MB(_peakAlloc), MB(collectAlloc)));
    mPanel->SetLine(2, Format("Allocation rate : %.1fMB", MB(allocRate)));
    mPanel->SetLine(3, Format("Collection frequency : %.2fs", delta));
    mPanel->SetLine(4, Format("Last collect delta : %.3fs (%.1f fps)", lastDeltaTime, frameRate));
    const float deltaTime = engine::Time::unscaledDeltaTime();
    mPanel->SetLine(5, showFPS ? Format("%.1f fps", deltaTime > 0 ? 1.0 / deltaTime : 0.0) : std::string());
}
