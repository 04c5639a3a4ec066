/*
 * Runs the callbacks of the entries whose kind matches the event.
 */
#include "core/EventTrigger.h"

void EventTrigger::Execute(EventTriggerType type, engine::PointerEventData& e) {
    // By index: a callback may add entries.
    for (std::size_t i = 0; i < triggers.size(); ++i) {
        if (triggers[i].eventID != type) continue;
        // Copied, since a callback that adds an entry could reallocate triggers.
        const std::vector<Callback> callbacks = triggers[i].callback;
        for (const Callback& callback : callbacks) callback(e);
    }
}
