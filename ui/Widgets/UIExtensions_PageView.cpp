/*
 * Snaps a horizontal scroll view to whole pages. Awake lays the pages out and records each one's
 * normalised position in _boundaryData, which the other methods use as the list of valid pages.
 * Ending a drag or calling GoToPageBySmooting picks a page and starts a glide that Update carries
 * out frame by frame, while GoToPage moves at once.
 */
#include "ui/Widgets/UIExtensions_PageView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "nlohmann/json.hpp"

namespace {
// Share of a glide after which it counts as arrived for OnDragEnd.
constexpr float kNearlyThere = 0.4f;
}  // namespace

void UIExtensions_PageView::Deserialize(const nlohmann::json& data) {
    _contentPath = data.value("content", _contentPath);
    _smooting = data.value("smooting", _smooting);
    _sensitivity = data.value("sensitivity", _sensitivity);
}

void UIExtensions_PageView::Awake() {
    _boundaryData.clear();
    _scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    if (!content) {
        if (!_contentPath.empty()) content.Reset(gameObject()->FindChild(_contentPath));
        else if (_scrollRect) content = _scrollRect->content;
    }
    engine::GameObject* row = content.get();
    if (!row) {
        engine::Debug::LogError("content == null");
        return;
    }
    const int pages = row->childCount();
    if (pages == 0) {
        engine::Debug::LogError("childCount == 0");
        return;
    }
    const engine::Vec2 view = gameObject()->size();
    const float width = view.x * pages;
    row->SetSize({width, view.y});
    // The engine has no layout groups: the page view lays out its own row, one view width per page.
    for (int i = 0; i < pages; ++i) {
        engine::GameObject* page = row->GetChild(i);
        page->SetLocalPosition({(i + 0.5f) * view.x - width / 2, 0, page->localPosition().z});
    }
    const float range = width - view.x;
    // Three pages in a 400 wide view: width 1200, centres -400, 0 and 400, range 800, positions 0,
    // 0.5 and 1. A single page has no range and gets 0 instead of a division by zero.
    for (int i = 0; i < pages; ++i) _boundaryData.push_back(range > 0 ? i * view.x / range : 0.0f);
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(0);
}

float UIExtensions_PageView::Position() const { return _scrollRect ? _scrollRect->horizontalNormalizedPosition() : 0; }

// A tie goes to the lower page, as the comparison is strict.
int UIExtensions_PageView::NearestPage(float position) const {
    int nearest = 0;
    for (int i = 1; i < static_cast<int>(_boundaryData.size()); ++i)
        if (std::abs(_boundaryData[i] - position) < std::abs(_boundaryData[nearest] - position)) nearest = i;
    return nearest;
}

void UIExtensions_PageView::OnBeginDrag(engine::PointerEventData&) {
    _isDraging = true;
    _beginPos = Position();
    if (OnDrag) OnDrag();
}

void UIExtensions_PageView::OnEndDrag(engine::PointerEventData&) {
    _isDraging = false;
    if (_boundaryData.empty()) return;
    const float current = Position();
    // Sensitivity extends the drag: from 0 to 0.2 with 0.5 gives 0.3, so of pages at 0, 0.5 and 1
    // the second wins; with 0 the first would.
    const float released = engine::Clamp01(current + (current - _beginPos) * _sensitivity);
    const int page = NearestPage(released);
    SetCurrentPageIndex(page);
    GlideTo(page);
}

void UIExtensions_PageView::GlideTo(int index) {
    _targetPos = _boundaryData[index];
    _startTime = 0;
    _stopMove = false;
    _isDisplay = false;
}

void UIExtensions_PageView::Update() {
    if (_isDraging || _stopMove || !_scrollRect) return;
    _startTime += engine::Time::deltaTime();
    const float t = _startTime * _smooting;
    // Starts from the current position each frame, so the move eases; t capped at 1 lands it on
    // the target. With _smooting 4 a glide lasts about 0.25 seconds.
    _scrollRect->SetHorizontalNormalizedPosition(engine::Lerp(Position(), _targetPos, std::min(t, 1.0f)));
    if (t >= kNearlyThere && !_isDisplay) {
        _isDisplay = true;
        if (OnDragEnd) OnDragEnd();
    }
    if (t >= 1) _stopMove = true;
    // The glide to the page needs the frames that carry it.
    else gameObject()->world().scene.RequestFrames(1);
}

void UIExtensions_PageView::GoToPageBySmooting(int index) {
    if (!Valid(index)) {
        engine::Debug::LogError("页码不存在");
        return;
    }
    if (OnDrag) OnDrag();
    SetCurrentPageIndex(index);
    GlideTo(index);
}

void UIExtensions_PageView::GoToPage(int index) {
    if (!Valid(index)) {
        engine::Debug::LogError("页码不存在");
        return;
    }
    // Cancels a running glide, which would otherwise pull the view back to its old target on the
    // next Update.
    _stopMove = true;
    if (_scrollRect) _scrollRect->SetHorizontalNormalizedPosition(_boundaryData[index]);
    SetCurrentPageIndex(index);
}

void UIExtensions_PageView::SetCurrentPageIndex(int index) {
    if (index == _currentPage) return;
    // Stored before the callback, so a handler that reads CurrentPage gets the new page.
    _currentPage = index;
    if (OnPageChange) OnPageChange(index);
}
