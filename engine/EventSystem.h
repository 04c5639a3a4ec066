#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {

class Graphic;

// One pointer event: where (screen and canvas space), since where, and on what.
struct PointerEventData {
    Vec2 position;          // screen pixels, origin top-left
    Vec2 worldPosition;     // canvas units, origin centre, y up
    Vec2 pressPosition;     // screen position of the press
    Vec2 delta;             // screen movement since the last event
    int pointerId = 0;
    GameObject* pointerPress = nullptr;  // the object that received the press
    bool dragging = false;
};

// Components that want pointer events implement these. An event goes to the first object, from
// the top-most graphic under the pointer up through its parents, that has a handler for it, and
// there to every component of that object that handles it.
class IPointerDownHandler { public: virtual ~IPointerDownHandler() = default; virtual void OnPointerDown(PointerEventData& e) = 0; };
class IPointerUpHandler { public: virtual ~IPointerUpHandler() = default; virtual void OnPointerUp(PointerEventData& e) = 0; };
class IPointerClickHandler { public: virtual ~IPointerClickHandler() = default; virtual void OnPointerClick(PointerEventData& e) = 0; };
class IPointerEnterHandler { public: virtual ~IPointerEnterHandler() = default; virtual void OnPointerEnter(PointerEventData& e) = 0; };
class IPointerExitHandler { public: virtual ~IPointerExitHandler() = default; virtual void OnPointerExit(PointerEventData& e) = 0; };
class IBeginDragHandler { public: virtual ~IBeginDragHandler() = default; virtual void OnBeginDrag(PointerEventData& e) = 0; };
class IDragHandler { public: virtual ~IDragHandler() = default; virtual void OnDrag(PointerEventData& e) = 0; };
class IEndDragHandler { public: virtual ~IEndDragHandler() = default; virtual void OnEndDrag(PointerEventData& e) = 0; };

// Turns raw pointer input into events on UI elements: enter and exit, press, drag, release and click.
class EventSystem {
public:
    // The event system of the engine in charge.
    static EventSystem& Instance();

    // touch: the pointer is a finger, which leaves the element it was over when it lifts.
    void PointerDown(Vec2 screen, int pointerId = 0, bool touch = false);
    void PointerMove(Vec2 screen, int pointerId = 0, bool touch = false);
    void PointerUp(Vec2 screen, int pointerId = 0, bool touch = false);

    // The top-most graphic under a canvas point that takes pointer events, or null.
    Graphic* Raycast(Vec2 world) const;
    bool pressed() const { return mPressed; }
    // Pixels the pointer must travel before a press becomes a drag.
    float dragThreshold = 10;
    // Forgets the current press and hover (engine reset, tests).
    void Reset();

private:
    void Track(Vec2 screen);
    void UpdateHover();
    void Leave();

    bool mPressed = false;
    PointerEventData mData;
    Handle<GameObject> mPressTarget, mDragTarget, mHovered;
};

}  // namespace engine
