/*
 * Shows a long list with a small set of item objects, moving them between listItem (in use) and
 * unUseItem (waiting). Init records the entry count, sizes the content and fills the first lines;
 * after that the scroll listener leads through OnValueChange to UpdateLines, which collects the
 * items that left the range and creates or reuses items for the new indices. Scrolling has no
 * effect until Init has run, because mCurScrollPerLineIndex stays -1 until then.
 */
#include "ui/Widgets/UIDynamic.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/CommonFunction.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "nlohmann/json.hpp"

void UIDynamic::Deserialize(const nlohmann::json& data) {
    _scrollPath = data.value("scrollRect", _scrollPath);
    mContentPath = data.value("content", mContentPath);
    mPrefabPath = data.value("goItemPrefab", mPrefabPath);
    const std::string along = data.value("arrangement", std::string());
    // Any other text, or a missing key, leaves the arrangement as it was.
    if (along == "vertical") arrangement = Arrangement::Vertical;
    else if (along == "horizontal") arrangement = Arrangement::Horizontal;
    maxPerLine = data.value("maxPerLine", maxPerLine);
    cellWidth = data.value("cellWidth", cellWidth);
    cellHeight = data.value("cellHeight", cellHeight);
    widthSpace = data.value("widthSpace", widthSpace);
    hegithSpace = data.value("hegithSpace", hegithSpace);
    viewCount = data.value("viewCount", viewCount);
}

void UIDynamic::Awake() {
    engine::GameObject* self = gameObject();
    // Only empty references are looked up, so one assigned by code before Awake is kept.
    if (!scrollRect) {
        engine::GameObject* holder = _scrollPath.empty() ? self : self->FindChild(_scrollPath);
        scrollRect.Reset(holder ? holder->GetComponent<engine::ScrollRect>() : nullptr);
    }
    if (!content) {
        if (!mContentPath.empty()) content.Reset(self->FindChild(mContentPath));
        else if (scrollRect) content = scrollRect->content;
    }
    if (!goItemPrefab && !mPrefabPath.empty()) goItemPrefab = engine::Resources::Load<engine::Template>(mPrefabPath);
}

// Drops the lasting strong reference, so the weak pointer in the scroll listener no longer locks
// and later scroll reports are ignored.
void UIDynamic::OnDestroy() { _listener.reset(); }

std::vector<UIDynamicItem*> UIDynamic::items() const {
    std::vector<UIDynamicItem*> live;
    for (const auto& item : listItem)
        if (item) live.push_back(item.get());
    return live;
}

engine::Vec2 UIDynamic::PositionOf(int index) const {
    // For a vertical list with 3 per line, 200 x 200 cells and no spacing, index 7 gives q = 2 and
    // r = 1, so its corner is at (200, -400).
    const int q = index / PerLine(), r = index % PerLine();
    if (IsVertical()) return {r * (cellWidth + widthSpace), -q * (cellHeight + hegithSpace)};
    return {q * (cellWidth + widthSpace), -r * (cellHeight + hegithSpace)};
}

void UIDynamic::Place(engine::GameObject* item, float x, float y) const {
    const engine::Vec2 box = content->size();
    // Turns a top-left corner into a centre measured from the middle of the content: with a 600 x
    // 1000 content and 200 x 200 cells, corner (0, 0) becomes (-200, 400). The result depends on
    // the content size, so items must be placed again after a resize.
    item->SetLocalPosition({x - box.x / 2 + cellWidth / 2, y + box.y / 2 - cellHeight / 2, item->localPosition().z});
}

void UIDynamic::Init(int dataCount) {
    // References may be set by code after the template is made, so they are checked when the list is filled.
    if (!scrollRect) engine::Debug::LogError("动态容器UIDynamic:ScrollRect == null");
    if (!content) engine::Debug::LogError("动态容器UIDynamic:content == null");
    if (!goItemPrefab) engine::Debug::LogError("动态容器UIDynamic:goItemPrefab == null");
    if (!scrollRect || !content || !goItemPrefab) {
        engine::Debug::LogError("异常:请检测<" + gameObject()->name() +
                                ">对象上UIWarpContent对应ScrollRect、Content、GoItemPrefab 是否存在值....");
        return;
    }
    // Registered once, however often Init is called.
    if (!_listener) {
        _listener = std::make_shared<UIDynamic*>(this);
        scrollRect->AddValueChangedListener([weak = std::weak_ptr<UIDynamic*>(_listener)](engine::Vec2) {
            if (auto list = weak.lock()) (*list)->OnValueChange();
        });
    }
    const bool first = mCurScrollPerLineIndex < 0;
    mDataCount = std::max(0, dataCount);
    mUpdating = true;
    // Must come before the line is computed and items are placed, since those use the mMax and
    // content size set here.
    SetUpdateContentSize();
    mUpdating = false;
    mCurScrollPerLineIndex = first ? 0 : GetCurScrollPerLineIndex();
    UpdateLines(mCurScrollPerLineIndex, !first);
}

void UIDynamic::SetUpdateContentSize() {
    // Rounds up so a partly filled line counts: 10 entries at 3 per line make 4 lines, and with
    // 200 cells and 10 spacing a length of 830.
    const int lines = (mDataCount + PerLine() - 1) / PerLine();
    const float length = lines * (IsVertical() ? cellHeight : cellWidth) +
                         std::max(lines - 1, 0) * (IsVertical() ? hegithSpace : widthSpace);
    // Resized about its top-left corner, as the list grows from there; a scroll past the new end is undone.
    const engine::Vec2 offset = scrollRect->contentOffset();
    const engine::Vec2 before = content->size();
    content->SetSize(IsVertical() ? engine::Vec2{before.x, length} : engine::Vec2{length, before.y});
    scrollRect->SetContentOffset(offset);
    const engine::Vec2 range = scrollRect->scrollRange();
    mMax = IsVertical() ? range.y : range.x;
}

int UIDynamic::GetCurScrollPerLineIndex() const {
    const engine::Vec2 offset = scrollRect->contentOffset();
    const float along = std::clamp(IsVertical() ? offset.y : offset.x, 0.0f, mMax);
    const float step = LineStep();
    // A position set through the normalised scroll is off by rounding: a hair short of a line counts as on it.
    return step > 0 ? static_cast<int>(std::floor(along / step + 1e-3f)) : 0;
}

void UIDynamic::OnValueChange() {
    if (mUpdating || mCurScrollPerLineIndex < 0) return;
    const int line = GetCurScrollPerLineIndex();
    // Movement within the same line needs no item changes.
    if (line == mCurScrollPerLineIndex) return;
    mCurScrollPerLineIndex = line;
    UpdateLines(line, false);
}

void UIDynamic::UpdateLines(int firstLine, bool refill) {
    const int from = firstLine * PerLine();
    const int to = std::min((firstLine + std::max(viewCount, 0)) * PerLine(), mDataCount);
    std::vector<bool> shown(static_cast<std::size_t>(std::max(to - from, 0)), false);
    // Walks a copy, so a callback that changes listItem cannot invalidate the iteration.
    for (const auto& handle : std::vector<engine::Handle<UIDynamicItem>>(listItem)) {
        UIDynamicItem* item = handle.get();
        if (!item) continue;
        if (item->Index < from || item->Index >= to) {
            CollectOne(item);
            continue;
        }
        shown[static_cast<std::size_t>(item->Index - from)] = true;
        // A refill follows a new Init, when the content size and the entries may both have
        // changed; plain scrolling leaves items still in range untouched.
        if (refill) {
            const engine::Vec2 at = PositionOf(item->Index);
            Place(item->gameObject(), at.x, at.y);
            if (UpdateItem) UpdateItem(item->gameObject(), item->Index);
        }
    }
    // Has to run before CreateItem: a collected item reused there gets a valid Index again, so its
    // old entry would survive and the item would be listed twice.
    std::erase_if(listItem, [](const engine::Handle<UIDynamicItem>& item) { return !item || item->Index < 0; });
    for (int index = from; index < to; ++index)
        if (!shown[static_cast<std::size_t>(index - from)]) CreateItem(index);
}

void UIDynamic::CreateItem(int index) {
    UIDynamicItem* item = nullptr;
    // Pooled items may have been destroyed meanwhile, so empty handles are discarded until a live
    // one turns up.
    while (!item && !unUseItem.empty()) {
        item = unUseItem.front().get();
        unUseItem.pop_front();
    }
    if (!item) {
        item = CommonFunction::InstantiateObject<UIDynamicItem>(goItemPrefab, content.get());
        if (!item) return;
        item->gameObject()->SetLayer(content->layer());
    }
    item->Index = index;
    const engine::Vec2 at = PositionOf(index);
    Place(item->gameObject(), at.x, at.y);
    char name[16];
    std::snprintf(name, sizeof name, "%05d", index);
    item->gameObject()->SetName(name);
    item->gameObject()->SetActive(true);
    listItem.emplace_back(item);
    if (UpdateItem) UpdateItem(item->gameObject(), index);
}

void UIDynamic::CollectOne(UIDynamicItem* item) {
    const int index = item->Index;
    // Marks the item for removal from listItem in UpdateLines; the old index is saved first
    // because CollectItem still needs it.
    item->Index = -1;
    item->gameObject()->SetName("collectItem");
    Place(item->gameObject(), -(cellWidth + widthSpace), cellHeight + hegithSpace);
    item->gameObject()->SetActive(false);
    unUseItem.emplace_back(item);
    if (CollectItem) CollectItem(item->gameObject(), index);
}

void UIDynamic::JumpToIndex(int index) {
    if (!scrollRect || mDataCount <= 0) return;
    const int line = std::clamp(index, 0, mDataCount - 1) / PerLine();
    const engine::Vec2 view = scrollRect->gameObject()->size();
    if (IsVertical()) {
        const float centred = (line + 0.5f) * cellHeight - view.y / 2;
        // The vertical scroll runs from 1 at the top to 0 at the bottom, hence the inversion:
        // centred = 300 with mMax = 1200 gives 0.75. When nothing can scroll, mMax is 0 and the
        // division is skipped.
        scrollRect->SetVerticalNormalizedPosition(mMax > 0 ? 1 - engine::Clamp01(centred / mMax) : 1);
    } else {
        const float centred = (line + 0.5f) * cellWidth - view.x / 2;
        scrollRect->SetHorizontalNormalizedPosition(mMax > 0 ? engine::Clamp01(centred / mMax) : 0);
    }
}
