#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Handle.h"
#include "engine/ScrollRect.h"
#include "ui/Widgets/UIDynamicItem.h"

// How a recycling list runs: Horizontal puts entries in columns that scroll sideways, Vertical in rows
// that scroll up and down.
enum class Arrangement { Horizontal = 0, Vertical = 1 };

// A scroll list over any number of entries that keeps only the items of the lines in view (viewCount
// lines from the first visible one) and reuses the others. Templates name it "UIDynamic" with "scrollRect"
// and "content" (child paths; the scroll view defaults to the object itself, the content to the scroll
// view's), "goItemPrefab" (a template path), "arrangement" ("horizontal" or "vertical"), "maxPerLine",
// "cellWidth", "cellHeight", "widthSpace", "hegithSpace" and "viewCount".
class UIDynamic : public engine::Component {
public:
    // Fills an item with the entry of a data index.
    std::function<void(engine::GameObject*, int)> UpdateItem;
    // An item was taken back from a data index.
    std::function<void(engine::GameObject*, int)> CollectItem;
    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 1;
    float cellWidth = 200, cellHeight = 200;
    float widthSpace = 0, hegithSpace = 0;
    int viewCount = 5;
    engine::Handle<engine::ScrollRect> scrollRect;
    engine::Handle<engine::GameObject> content;
    std::shared_ptr<engine::Template> goItemPrefab;

    // Sets the number of entries, sizes the content and fills the lines in view.
    void Init(int dataCount);
    // Scrolls a vertical list so the line of the index is centred (a horizontal one likewise sideways).
    void JumpToIndex(int index);
    // The items in use.
    std::vector<UIDynamicItem*> items() const;
    int dataCount() const { return mDataCount; }
    // The first visible line, -1 before the first Init.
    int curScrollPerLineIndex() const { return mCurScrollPerLineIndex; }
    // The largest scroll offset of the content.
    float maxOffset() const { return mMax; }

    void Awake() override;
    void OnDestroy() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    int PerLine() const { return maxPerLine > 0 ? maxPerLine : 1; }
    bool IsVertical() const { return arrangement == Arrangement::Vertical; }
    float LineStep() const { return IsVertical() ? cellHeight + hegithSpace : cellWidth + widthSpace; }
    void OnValueChange();
    void SetUpdateContentSize();
    int GetCurScrollPerLineIndex() const;
    void UpdateLines(int firstLine, bool refill);
    void CreateItem(int index);
    void CollectOne(UIDynamicItem* item);
    // Places an item by its top-left corner, measured from the content's top-left corner (y up).
    void Place(engine::GameObject* item, float x, float y) const;
    engine::Vec2 PositionOf(int index) const;

    std::string _scrollPath, mContentPath, mPrefabPath;
    int mDataCount = 0;
    int mCurScrollPerLineIndex = -1;
    std::vector<engine::Handle<UIDynamicItem>> listItem;
    std::deque<engine::Handle<UIDynamicItem>> unUseItem;
    float mMax = 0;
    // Held by the scroll view's listener, which may outlive the list: it acts only while this is set.
    std::shared_ptr<UIDynamic*> _listener;
    // Resizing the content moves it, which reports a scroll: the list is being rebuilt already.
    bool mUpdating = false;
};
