#pragma once
#include <memory>

#include "core/DebugPanel.h"
#include "engine/Component.h"

// A panel with the frame rate, measured over half-second intervals, and the process's memory figures.
class FPS : public engine::Component {
public:
    float updateInterval = 0.5f;
    // Bytes per displayed unit.
    static constexpr double m_KBSize = 1048576.0;

    float fps() const { return mFps; }
    const DebugPanel* panel() const { return mPanel.get(); }

    void Awake() override;
    void Update() override;

private:
    void Refresh();

    float accum = 0;
    int frames = 0;
    float timeleft = 0.5f;
    float mFps = 0;
    std::unique_ptr<DebugPanel> mPanel;
};
