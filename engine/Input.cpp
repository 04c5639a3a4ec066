#include "engine/Input.h"

#include "engine/Application.h"
#include "engine/EventSystem.h"

namespace engine {

void Input::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Without multi-touch only the first finger counts.
    if ((event.type == Type::PointerDown || event.type == Type::PointerMove || event.type == Type::PointerUp) &&
        !Application::multiTouchEnabled && event.pointerId != 0)
        return;
    switch (event.type) {
        case Type::PointerDown:
            sPointer = event.position;
            sPointerHeld = true;
            if (event.pointerId == 0) sPointerDown = true;
            EventSystem::Instance().PointerDown(event.position, event.pointerId, event.touch);
            break;
        case Type::PointerMove:
            sPointer = event.position;
            EventSystem::Instance().PointerMove(event.position, event.pointerId, event.touch);
            break;
        case Type::PointerUp:
            sPointer = event.position;
            sPointerHeld = false;
            if (event.pointerId == 0) sPointerUp = true;
            EventSystem::Instance().PointerUp(event.position, event.pointerId, event.touch);
            break;
        case Type::KeyDown:
            if (sHeld.insert(event.key).second) sDown.insert(event.key);
            break;
        case Type::KeyUp:
            sHeld.erase(event.key);
            sUp.insert(event.key);
            break;
        default: break;
    }
}

void Input::BeginFrame() {
    sDown.clear();
    sUp.clear();
    sPointerDown = sPointerUp = false;
}

void Input::Reset() {
    sHeld.clear();
    sDown.clear();
    sUp.clear();
    sPointerHeld = sPointerDown = sPointerUp = false;
}

}  // namespace engine
