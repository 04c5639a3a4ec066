#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/DebugPanel.h"
#include "core/MonoSingleton.h"
#include "engine/Log.h"

// The on-screen list of the last log lines routed to it, coloured by kind; the release of the
// back (Escape) key shows or hides it.
class ScreenDebug : public MonoSingleton<ScreenDebug> {
public:
    // One routed log message.
    struct LogLine {
        std::string message;
        std::string stackTrace;
        engine::LogType type;
    };
    static constexpr std::size_t kMaxLines = 21;

    std::vector<LogLine> mLines;

    // Appends a line while the application runs, dropping the oldest beyond 21.
    void LogInfo(const std::string& message, const std::string& stackTrace, engine::LogType type);
    void Clear();
    bool isVisible() const { return visible; }
    void SetisVisible(bool value);
    // The colour a log kind is shown in.
    static engine::Color ColorOf(engine::LogType type);
    // The box the lines are drawn in.
    const DebugPanel* panel() const { return mPanel.get(); }

    void Awake() override;
    void Update() override;

private:
    void Refresh();

    bool visible = true;
    bool mDirty = false;
    std::unique_ptr<DebugPanel> mPanel;
};
