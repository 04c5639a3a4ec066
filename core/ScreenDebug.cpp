#include "core/ScreenDebug.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"

void ScreenDebug::Awake() {
    MonoSingleton<ScreenDebug>::Awake();
    DebugPanel::Layout layout;
    layout.lines = static_cast<int>(kMaxLines);
    layout.fontSize = 24;
    layout.left = 10;
    layout.width = engine::Camera::kCanvasWidth - 20;
    layout.height = 34.0f * layout.lines + 16;
    layout.top = engine::Camera::kCanvasHeight - layout.height - 10;
    mPanel = std::make_unique<DebugPanel>(gameObject(), "ScreenDebugPanel", layout);
    Refresh();
}

engine::Color ScreenDebug::ColorOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception: return {1, 0.25f, 0.25f, 1};
        case engine::LogType::Warning: return {1, 0.92f, 0.2f, 1};
        case engine::LogType::Assert:
        case engine::LogType::Log: return engine::Color::White();
    }
    return engine::Color::White();
}

void ScreenDebug::LogInfo(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    if (!engine::Application::isPlaying) return;
    if (mLines.size() >= kMaxLines) mLines.erase(mLines.begin());
    mLines.push_back({message, stackTrace, type});
    mDirty = true;
}

void ScreenDebug::Clear() {
    mLines.clear();
    mDirty = true;
}

void ScreenDebug::SetisVisible(bool value) {
    visible = value;
    mDirty = true;
}

void ScreenDebug::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) SetisVisible(!visible);
    if (mDirty) Refresh();
}

void ScreenDebug::Refresh() {
    mDirty = false;
    if (!mPanel) return;
    // Each record shows every line of its text, the oldest record at the top.
    int slot = 0;
    for (const LogLine& line : mLines) {
        std::size_t start = 0;
        while (slot < mPanel->lineCount() && start < line.message.size()) {
            const std::size_t end = std::min(line.message.find('\n', start), line.message.size());
            mPanel->SetLine(slot++, line.message.substr(start, end - start), ColorOf(line.type));
            start = end + 1;
        }
    }
    while (slot < mPanel->lineCount()) mPanel->SetLine(slot++, {});
    mPanel->SetVisible(visible && !mLines.empty());
}
