/*
 * Keeps the latest log messages and draws them as coloured rows in a DebugPanel. LogInfo, Clear
 * and SetisVisible only change state and mark it dirty; Update then calls Refresh, so many
 * messages in one frame cost one rebuild.
 */
#include "core/ScreenDebug.h"

#include <algorithm>

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/ScrollRect.h"

void ScreenDebug::Awake() {
    MonoSingleton<ScreenDebug>::Awake();
    DebugPanel::Layout layout;
    layout.lines = static_cast<int>(kMaxLines);
    layout.fontSize = 24;
    layout.left = 10;
    layout.width = engine::Camera::kCanvasWidth - 20;
    // For 21 lines this is 34 * 21 + 16 = 730.
    layout.height = 34.0f * layout.lines + 16;
    layout.top = engine::Camera::kCanvasHeight - layout.height - 10;
    layout.scrolls = true;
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
    // Makes room before the append, so the list never grows past kMaxLines here. The limit counts
    // messages, not the rows they split into.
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
    // Handled before the dirty check, so the toggle shows in the same frame.
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) SetisVisible(!visible);
    if (mDirty) Refresh();
}

void ScreenDebug::Refresh() {
    mDirty = false;
    if (!mPanel) return;
    // Every line of every record's text, the oldest record at the top.
    std::vector<std::pair<std::string, engine::Color>> rows;
    for (const LogLine& line : mLines) {
        std::size_t start = 0;
        while (start < line.message.size()) {
            // Without a further newline, find returns npos and min cuts it to the text's end.
            // "ab\n\ncd" gives the rows "ab", an empty one and "cd"; a trailing newline adds no
            // row, and an empty message gives none.
            const std::size_t end = std::min(line.message.find('\n', start), line.message.size());
            rows.emplace_back(line.message.substr(start, end - start), ColorOf(line.type));
            start = end + 1;
        }
    }
    engine::ScrollRect* view = mPanel->scrollView();
    // A column scrolled to its end follows the newest lines; one scrolled back stays where it was.
    const bool following = !view || view->contentOffset().y >= view->scrollRange().y - 1;
    // There are at least kMaxLines slots, and those past the last row are blanked below, which
    // wipes text left from an earlier refresh.
    mPanel->SetLineCount(static_cast<int>(std::max(rows.size(), kMaxLines)));
    for (int slot = 0; slot < mPanel->lineCount(); ++slot) {
        const auto index = static_cast<std::size_t>(slot);
        if (index < rows.size()) mPanel->SetLine(slot, rows[index].first, rows[index].second);
        else mPanel->SetLine(slot, {});
    }
    // Reads the range anew, since the new rows may have made it longer.
    if (view && following) view->SetContentOffset({0, view->scrollRange().y});
    // With no messages the panel stays hidden even while visible is true, and the next message
    // brings it back.
    mPanel->SetVisible(visible && !mLines.empty());
}
