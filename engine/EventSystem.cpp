/*
 * Raw pointer positions become handler calls on scene components. Each press, move or release
 * first updates one shared event record, then hover, then finds its receiver by a raycast or from
 * the press. The press fixes the press and drag targets, and later moves and releases go to those
 * wherever the pointer is. Targets are kept in handles and read again between calls, because a
 * handler can destroy what comes next.
 */
#include "engine/EventSystem.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {
namespace {

// Disabled components don't count, so an object whose sole handler is off is passed over and a
// parent can take the event.
bool Has(const GameObject& object, auto isHandler) {
    for (const auto& component : object.components())
        if (isHandler(component.get()) && component->isActiveAndEnabled()) return true;
    return false;
}

// The first object, from `from` up through its parents, with a live component that handles H.
template <typename H>
GameObject* FindHandlerObject(GameObject* from) {
    for (GameObject* object = from; object; object = object->parent())
        if (Has(*object, [](Component* c) { return dynamic_cast<H*>(c) != nullptr; })) return object;
    return nullptr;
}

// Calls the event on every live component of the object that handles it.
template <typename H>
void Send(GameObject* object, PointerEventData& data, void (H::*event)(PointerEventData&)) {
    if (!object) return;
    // The component pointers are copied first, since a handler that adds a component would grow
    // the vector being walked. The handle is tested before each pointer is used.
    Handle<GameObject> target(object);
    std::vector<Component*> components;
    for (const auto& component : object->components()) components.push_back(component.get());
    for (Component* component : components) {
        // A handler may destroy the object or disable what follows it.
        if (!target || !component->isActiveAndEnabled()) continue;
        if (auto* handler = dynamic_cast<H*>(component)) (handler->*event)(data);
    }
}

}  // namespace

EventSystem& EventSystem::Instance() { return World::Current().eventSystem; }

Graphic* EventSystem::Raycast(Vec2 world) const {
    const auto& objects = World::Current().hitOrder.Objects(Scene::Current());
    // Walked from the end because the list runs back to front. An object that fails the checks
    // below lets the search go on to what lies beneath it.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        Graphic* hit = nullptr;
        for (const auto& component : (*it)->components()) {
            if (!component->Is(Component::kGraphic)) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            if (graphic->enabled() && graphic->raycastTarget && graphic->ContainsWorldPoint(world)) {
                hit = graphic;
                break;
            }
        }
        if (hit && HitOrder::TakesRays(**it) && HitOrder::Shows(**it, world)) return hit;
    }
    return nullptr;
}

void EventSystem::Track(Vec2 screen) {
    // The delta needs the old position, so it comes first: from (100, 50) to (104, 47) gives (4,
    // -3).
    mData.delta = screen - mData.position;
    mData.position = screen;
    mData.worldPosition = Camera::ScreenToWorldPoint(screen);
}

void EventSystem::UpdateHover() {
    Graphic* hit = Raycast(mData.worldPosition);
    GameObject* over = nullptr;
    for (GameObject* object = hit ? hit->gameObject() : nullptr; object && !over; object = object->parent())
        if (Has(*object, [](Component* c) {
                return dynamic_cast<IPointerEnterHandler*>(c) || dynamic_cast<IPointerExitHandler*>(c);
            }))
            over = object;
    // Moving between two children of one handling object finds the same object again and sends
    // nothing.
    if (over == mHovered.get()) return;
    Leave();
    mHovered.Reset(over);
    Send(over, mData, &IPointerEnterHandler::OnPointerEnter);
}

void EventSystem::Leave() {
    // The handle is cleared before the call, so a handler that gets back here finds no hover and
    // exit isn't sent twice.
    GameObject* left = mHovered.get();
    mHovered.Reset();
    Send(left, mData, &IPointerExitHandler::OnPointerExit);
}

void EventSystem::PointerDown(Vec2 screen, int pointerId, bool touch) {
    if (mPressed) return;  // one pointer at a time
    mPressed = true;
    // A fresh record drops the last gesture's dragging flag, delta and press object.
    mData = {};
    mData.position = mData.pressPosition = screen;
    mData.worldPosition = Camera::ScreenToWorldPoint(screen);
    mData.pointerId = pointerId;
    UpdateHover();
    // Cast again, because the enter and exit handlers just run may have changed what is under the
    // pointer.
    Graphic* hit = Raycast(mData.worldPosition);
    mPressTarget.Reset();
    mDragTarget.Reset();
    if (!hit) return;
    if (GameObject* down = FindHandlerObject<IPointerDownHandler>(hit->gameObject())) {
        mPressTarget.Reset(down);
        mData.pointerPress = down;
        // A click handler is sought when no press handler is found, and it is then remembered
        // without an event. The drag target is sought on its own, so a parent can be dragged by a
        // press on its child.
        Send(down, mData, &IPointerDownHandler::OnPointerDown);
    } else if (GameObject* click = FindHandlerObject<IPointerClickHandler>(hit->gameObject())) {
        mPressTarget.Reset(click);
        mData.pointerPress = click;
    }
    // A press handler that destroyed what was hit leaves nothing to drag.
    mDragTarget.Reset(FindHandlerObject<IDragHandler>(hit->gameObject()));
}

void EventSystem::PointerMove(Vec2 screen, int pointerId, bool touch) {
    if (mPressed && pointerId != mData.pointerId) return;
    Track(screen);
    UpdateHover();
    if (!mPressed) return;
    GameObject* dragObject = mDragTarget.get();
    if (!dragObject) return;
    if (!mData.dragging) {
        // Measured from the press, not the last event, so slow movement adds up: at threshold 10,
        // steps of 6 and 8 the same way start the drag on the second, which sends both begin and
        // drag.
        if ((screen - mData.pressPosition).Length() < dragThreshold) return;
        mData.dragging = true;
        Send(dragObject, mData, &IBeginDragHandler::OnBeginDrag);
    }
    Send(mDragTarget.get(), mData, &IDragHandler::OnDrag);
}

void EventSystem::PointerUp(Vec2 screen, int pointerId, bool touch) {
    if (!mPressed || pointerId != mData.pointerId) return;
    mPressed = false;
    Track(screen);
    Send(mPressTarget.get(), mData, &IPointerUpHandler::OnPointerUp);
    // A click needs the release over the element that took the press.
    if (GameObject* pressObject = mPressTarget.get()) {
        Graphic* hit = Raycast(mData.worldPosition);
        GameObject* click = hit ? FindHandlerObject<IPointerClickHandler>(hit->gameObject()) : nullptr;
        // Both searches must end at the same object, and a press that became a drag gives no
        // click.
        if (click && click == pressObject && !mData.dragging) Send(click, mData, &IPointerClickHandler::OnPointerClick);
    }
    if (mData.dragging) Send(mDragTarget.get(), mData, &IEndDragHandler::OnEndDrag);
    mPressTarget.Reset();
    mDragTarget.Reset();
    if (touch) Leave();
    else UpdateHover();
}

// Drops everything silently: no exit, release or end-drag event is sent.
void EventSystem::Reset() {
    mPressed = false;
    mData = {};
    mPressTarget.Reset();
    mDragTarget.Reset();
    mHovered.Reset();
}

}  // namespace engine
