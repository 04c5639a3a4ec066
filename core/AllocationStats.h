#pragma once
#include <cstddef>
#include <memory>

#include "core/DebugPanel.h"
#include "engine/Component.h"

// A panel with the heap's behaviour: memory in use now and at its peak, how fast it grows, and how
// often it is released. A release is a frame in which the heap in use fell by kReleaseBytes or more.
class AllocationStats : public engine::Component {
public:
    static constexpr std::size_t kReleaseBytes = 64 * 1024;

    bool show = true;
    bool showFPS = false;
    bool showInEditor = false;

    // Heap bytes in use at the last measurement, and the largest seen.
    std::size_t allocMem() const { return _allocMem; }
    std::size_t peakAlloc() const { return _peakAlloc; }
    int collections() const { return lastCollectNum; }
    const DebugPanel* panel() const { return mPanel.get(); }

    void Awake() override;
    void Update() override;

private:
    void Measure();
    void Refresh();

    float lastCollect = 0;
    int lastCollectNum = 0;
    float delta = 0;
    float lastDeltaTime = 0;
    std::size_t allocRate = 0;
    std::size_t lastAllocMemory = 0;
    float lastAllocSet = -9999;
    std::size_t _allocMem = 0;
    std::size_t collectAlloc = 0;
    std::size_t _peakAlloc = 0;
    std::unique_ptr<DebugPanel> mPanel;
};
