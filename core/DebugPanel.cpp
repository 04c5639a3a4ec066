/*
 * Builds a box of text lines from a Layout fixed at construction; later calls change its lines,
 * their text and color, and its visibility. The constructor makes the root, then for a scrolling
 * box a content object and a strip, and only then adds the lines, because AddLine needs the column
 * and line height already set. Objects are held through handles, so methods test for ones
 * destroyed meanwhile and skip them. Changing the line count ends in a new layout pass.
 */
#include "core/DebugPanel.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/ScrollRect.h"

namespace {
constexpr float kPadding = 8;
// Width of a scrolling column's drag strip.
constexpr float kStripWidth = 48;
// Gives line() something to return by reference when the index or the text object is not there.
const std::string kEmpty;
}  // namespace

DebugPanel::DebugPanel(engine::GameObject* owner, const std::string& name, const Layout& layout)
    : mName(name), mLayout(layout) {
    using engine::Camera;
    engine::GameObject* root = engine::GameObject::Create(name, owner);
    // Positions are centers, measured from the middle of the canvas with y pointing up. With top 0
    // and height 300, the box's center lies 150 below the canvas's top edge.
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
    mColumn.Reset(root);
    // The default layout gives (300 - 16) / 6, about 47.3 units a line. The minimum of one line
    // keeps a count of zero from dividing by zero.
    mLineHeight = (layout.height - 2 * kPadding) / static_cast<float>(std::max(layout.lines, 1));

    if (layout.scrolls) {
        engine::GameObject* content = engine::GameObject::Create(name + "_content", root);
        mColumn.Reset(content);
        engine::GameObject* strip = engine::GameObject::Create(name + "_scroll", root);
        // The strip's center sits half its width inside the right edge: 200 - 24 = 176 for a box
        // 400 wide.
        strip->SetLocalPosition({layout.width / 2 - kStripWidth / 2, 0, 0});
        strip->SetSize({kStripWidth, layout.height});
        auto* handle = strip->AddComponent<engine::Image>();
        handle->color = {1, 1, 1, 0.18f};
        mStrip.Reset(strip);
        auto* view = root->AddComponent<engine::ScrollRect>();
        view->content.Reset(content);
        view->horizontal = false;
        view->movementType = engine::ScrollRect::MovementType::Clamped;
    }
    for (int i = 0; i < layout.lines; ++i) AddLine();
    LayOutColumn();
}

void DebugPanel::AddLine() {
    // For a box 400 wide this is 384, or 336 when it scrolls and the strip takes its share.
    const float width = mLayout.width - 2 * kPadding - (mLayout.scrolls ? kStripWidth : 0);
    engine::GameObject* holder = engine::GameObject::Create(mName + "_line" + std::to_string(lineCount()), mColumn.get());
    holder->SetSize({width, mLineHeight});
    auto* text = holder->AddComponent<engine::Text>();
    text->fontSize = mLayout.fontSize;
    text->alignment = engine::TextAlign::Left;
    text->outline = true;
    mLines.emplace_back(text);
}

// Stacks the lines from the top of the column; a scrolling column is as tall as its lines and keeps its
// offset within the new range.
void DebugPanel::LayOutColumn() {
    engine::GameObject* column = mColumn.get();
    if (!column) return;
    float top = mLayout.height / 2 - kPadding;
    if (mLayout.scrolls) {
        // The scroll view holds the content's top-left corner on its own: the column reaches the strip,
        // and its lines keep the padding inside it.
        const float height = std::max(mLineHeight * static_cast<float>(lineCount()) + 2 * kPadding, mLayout.height);
        column->SetSize({mLayout.width - kStripWidth, height});
        top = height / 2 - kPadding;
    }
    for (int i = 0; i < lineCount(); ++i)
        if (engine::Text* line = mLines[i].get())
            line->gameObject()->SetLocalPosition({0, top - mLineHeight * (static_cast<float>(i) + 0.5f), 0});
    if (engine::ScrollRect* view = scrollView()) view->SetContentOffset(view->contentOffset());
}

void DebugPanel::SetLineCount(int count) {
    if (!mLayout.scrolls || count == lineCount()) return;
    while (lineCount() < count) AddLine();
    // A negative count is taken as zero, which empties the column.
    while (lineCount() > std::max(count, 0)) {
        if (engine::Text* line = mLines.back().get()) engine::GameObject::Destroy(line->gameObject());
        mLines.pop_back();
    }
    LayOutColumn();
}

void DebugPanel::SetLine(int index, const std::string& text, engine::Color color) {
    if (index < 0 || index >= lineCount()) return;
    if (engine::Text* line = mLines[index].get()) {
        line->text = text;
        line->color = color;
    }
}

void DebugPanel::ClearLines() {
    // This goes through SetLine with its default color, so the lines turn white again too.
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

engine::ScrollRect* DebugPanel::scrollView() const {
    engine::GameObject* root = mRoot.get();
    return root && mLayout.scrolls ? root->GetComponent<engine::ScrollRect>() : nullptr;
}
