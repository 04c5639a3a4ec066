#pragma once
#include <functional>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Handle.h"
#include "engine/ScrollRect.h"

// A horizontally paged scroll view: the pages are the children of the content, laid side by side one view
// wide; a released drag (or a page change from code) glides to the nearest page. Sits on the scroll view's
// object; templates name it "UIExtensions_PageView" with "content" (a child path, default the scroll view's
// content), "smooting" and "sensitivity".
class UIExtensions_PageView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    // The row of pages.
    engine::Handle<engine::GameObject> content;
    float _smooting = 4;
    float _sensitivity = 0;
    // The current page changed.
    std::function<void(int)> OnPageChange;
    // A drag or a page move from code began.
    std::function<void()> OnDrag;
    // A glide has nearly reached its page (raised once per glide).
    std::function<void()> OnDragEnd;

    // The current page, -1 before the first.
    int CurrentPage() const { return _currentPage; }
    // Glides to a page.
    void SetCurrentPage(int index) { GoToPageBySmooting(index); }
    // Jumps to a page.
    void GoToPage(int index);
    // Glides to a page; an index outside the pages is logged.
    void GoToPageBySmooting(int index);
    // Makes the page current, telling OnPageChange when it changed.
    void SetCurrentPageIndex(int index);
    // The normalised horizontal scroll position of each page.
    const std::vector<float>& boundaryData() const { return _boundaryData; }
    // Whether a glide is under way.
    bool gliding() const { return !_stopMove; }

    void Awake() override;
    void Update() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void Deserialize(const nlohmann::json& data) override;

private:
    bool Valid(int index) const { return index >= 0 && index < static_cast<int>(_boundaryData.size()); }
    int NearestPage(float position) const;
    void GlideTo(int index);
    float Position() const;

    engine::ScrollRect* _scrollRect = nullptr;
    std::string _contentPath;
    std::vector<float> _boundaryData;
    int _currentPage = -1;
    float _beginPos = 0;
    bool _isDraging = false;
    bool _stopMove = true;
    bool _isDisplay = false;
    float _startTime = 0;
    float _targetPos = 0;
};
