#include "core/DebugPanel.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"

namespace {
constexpr float kPadding = 8;
const std::string kEmpty;
}  // namespace

DebugPanel::DebugPanel(engine::GameObject* owner, const std::string& name, const Layout& layout) {
    using engine::Camera;
    engine::GameObject* root = engine::GameObject::Create(name, owner);
    root->SetPosition({-Camera::kCanvasWidth / 2 + layout.left + layout.width / 2,
                       Camera::kCanvasHeight / 2 - layout.top - layout.height / 2, 0});
    root->SetSize({layout.width, layout.height});
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->sortingOrder = layout.sortingOrder;
    canvas->overrideSorting = true;
    auto* backdrop = root->AddComponent<engine::Image>();
    backdrop->color = {0, 0, 0, 0.55f};
    backdrop->raycastTarget = false;
    mRoot.Reset(root);

    const float lineHeight = (layout.height - 2 * kPadding) / static_cast<float>(std::max(layout.lines, 1));
    for (int i = 0; i < layout.lines; ++i) {
        engine::GameObject* holder = engine::GameObject::Create(name + "_line" + std::to_string(i), root);
        holder->SetLocalPosition({0, layout.height / 2 - kPadding - lineHeight * (static_cast<float>(i) + 0.5f), 0});
        holder->SetSize({layout.width - 2 * kPadding, lineHeight});
        auto* text = holder->AddComponent<engine::Text>();
        text->fontSize = layout.fontSize;
        text->alignment = engine::TextAlign::Left;
        text->outline = true;
        mLines.emplace_back(text);
    }
}

void DebugPanel::SetLine(int index, const std::string& text, engine::Color color) {
    if (index < 0 || index >= lineCount()) return;
    if (engine::Text* line = mLines[index].get()) {
        line->text = text;
        line->color = color;
    }
}

void DebugPanel::ClearLines() {
    for (int i = 0; i < lineCount(); ++i) SetLine(i, {});
}

void DebugPanel::SetVisible(bool visible) {
    if (engine::GameObject* root = mRoot.get()) root->SetActive(visible);
}

bool DebugPanel::visible() const {
    engine::GameObject* root = mRoot.get();
    return root && root->activeSelf();
}

const std::string& DebugPanel::line(int index) const {
    if (index < 0 || index >= lineCount() || !mLines[index]) return kEmpty;
    return mLines[index]->text;
}
