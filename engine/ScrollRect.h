#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/EventSystem.h"
#include "engine/Handle.h"

namespace engine {

// A scroll view: its own rectangle is the window onto a larger content object below it, which
// a drag moves. The content offset is how far the content has scrolled from its start (its
// top-left corner on the view's top-left corner): x grows as it scrolls left, y as it scrolls up.
// The view clips its content to its rectangle, for drawing and for pointer events.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() : Component(kScrollRect) {}
    // What happens at the ends of the range.
    enum class MovementType {
        Elastic,  // the content can be pulled past an end and springs back when let go
        Clamped,  // the content stops at the ends
    };

    Handle<GameObject> content;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds a pulled-past content takes, about, to spring back.
    float elasticity = 0.1f;
    // A released drag carries on, slowing down.
    bool inertia = true;
    // Share of the speed left after one second of coasting.
    float decelerationRate = 0.135f;
    bool clipContent = true;

    // Canvas units the content has scrolled, as described above.
    Vec2 contentOffset() const;
    // Moves the content to an offset within the range; stops any coasting.
    void SetContentOffset(Vec2 offset);
    // The largest offset on each axis (0 where the content fits the view).
    Vec2 scrollRange() const;
    // The offset as a share of the range: x 0 at the left end, 1 at the right; y 1 at the top, 0 at the bottom.
    Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

    // Offset units per second of the coasting content.
    Vec2 velocity() const { return mVelocity; }

    // Called with the normalised position whenever the content moves.
    void AddValueChangedListener(std::function<void(Vec2)> listener) { mListeners.push_back(std::move(listener)); }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void Awake() override;
    void Update() override;
    void Deserialize(const nlohmann::json& data) override;

private:
    struct Geometry {
        Vec2 view, content;  // sizes, in the view's own units
        Vec2 contentCentre;  // in the view's own units
    };
    bool Measure(Geometry& geometry) const;
    // Places the content at an offset, past the ends too; tells the listeners when it moved.
    void PlaceAt(Vec2 offset);
    Vec2 ViewPoint(Vec2 world) const;
    float Settle(float offset, float range, float& speed, float deltaTime) const;

    std::string mContentPath;
    bool mDragging = false;
    Vec2 mPointerStart, mOffsetStart;
    Vec2 mVelocity;
    Vec2 mPreviousOffset;
    std::vector<std::function<void(Vec2)>> mListeners;
};

}  // namespace engine
