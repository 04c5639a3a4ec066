#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/EventSystem.h"

// The pointer events an EventTrigger entry can answer.
enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

// Calls the callbacks of its entries when a pointer event of their kind reaches its object: a way to
// hang handlers on an object without a component of their own.
class EventTrigger : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerClickHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    using Callback = std::function<void(engine::PointerEventData&)>;
    // One event kind and the callbacks it calls, in the order they were added.
    struct Entry {
        EventTriggerType eventID;
        std::vector<Callback> callback;
    };

    // Every entry, in the order they were added; each entry of an event's kind is called in turn.
    std::vector<Entry> triggers;

    void OnPointerDown(engine::PointerEventData& e) override { Execute(EventTriggerType::PointerDown, e); }
    void OnPointerUp(engine::PointerEventData& e) override { Execute(EventTriggerType::PointerUp, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Execute(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Execute(EventTriggerType::BeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override { Execute(EventTriggerType::Drag, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Execute(EventTriggerType::EndDrag, e); }

private:
    void Execute(EventTriggerType type, engine::PointerEventData& e);
};
