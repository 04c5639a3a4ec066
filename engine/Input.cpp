/*
 * Keeps the pointer and key state that game code polls, and passes pointer events on to the event
 * system. The state lives in the current world, so putting another engine in charge changes what
 * the static calls read. In each frame BeginFrame clears the press and release flags before Handle
 * takes the new events, so those flags last one frame while held state carries over.
 */
#include "engine/Input.h"

#include "engine/Application.h"
#include "engine/EventSystem.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

Input& Input::State() { return World::Current().input; }

bool Input::GetKey(KeyCode key) { return State().mHeld.count(key) > 0; }
bool Input::GetKeyDown(KeyCode key) { return State().mDown.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return State().mUp.count(key) > 0; }
Vec2 Input::pointerPosition() { return State().mPointer; }
bool Input::pointerHeld() { return State().mPointerHeld; }
bool Input::pointerTouch() { return State().mPointerTouch; }
bool Input::GetPointerDown() { return State().mPointerDown; }
bool Input::GetPointerUp() { return State().mPointerUp; }

void Input::Handle(const InputEvent& event) {
    using Type = InputEvent::Type;
    // Without multi-touch only the first finger counts.
    if ((event.type == Type::PointerDown || event.type == Type::PointerMove || event.type == Type::PointerUp) &&
        !Application::multiTouchEnabled && event.pointerId != 0)
        return;
    Input& input = State();
    EventSystem& events = EventSystem::Instance();
    // A finger ignored above has already returned, so it does not restart the idle time.
    if (event.type == Type::PointerDown || event.type == Type::PointerMove || event.type == Type::PointerUp ||
        event.type == Type::KeyDown || event.type == Type::KeyUp)
        input.mLastInput = Time::unscaledTime();
    switch (event.type) {
        case Type::PointerDown:
            // The state is set before the event system runs, so handlers that poll it see this
            // press.
            input.mPointer = event.position;
            input.mPointerHeld = true;
            input.mPointerTouch = event.touch;
            if (event.pointerId == 0) input.mPointerDown = true;
            events.PointerDown(event.position, event.pointerId, event.touch);
            break;
        case Type::PointerMove:
            input.mPointer = event.position;
            events.PointerMove(event.position, event.pointerId, event.touch);
            break;
        case Type::PointerUp:
            input.mPointer = event.position;
            input.mPointerHeld = false;
            if (event.pointerId == 0) input.mPointerUp = true;
            events.PointerUp(event.position, event.pointerId, event.touch);
            break;
        case Type::KeyDown:
            // A repeated key down finds the key already held and counts as no new press.
            if (input.mHeld.insert(event.key).second) input.mDown.insert(event.key);
            break;
        case Type::KeyUp:
            input.mHeld.erase(event.key);
            // A key used while held gives no release; erasing its mark here lets the next press
            // and release count again.
            if (input.mUsed.erase(event.key) == 0) input.mUp.insert(event.key);
            break;
        default: break;
    }
}

void Input::UseKey(KeyCode key) {
    Input& input = State();
    input.mDown.erase(key);
    input.mUp.erase(key);
    // Marked only while held, or the mark would linger and swallow the release of a later press.
    if (input.mHeld.count(key)) input.mUsed.insert(key);
}

void Input::BeginFrame() {
    Input& input = State();
    input.mDown.clear();
    input.mUp.clear();
    input.mPointerDown = input.mPointerUp = false;
}

double Input::secondsSinceInput() { return Time::unscaledTime() - State().mLastInput; }

void Input::Reset() {
    State() = Input();
    // The new state has lost the time of the last input, so idle time counts from the reset.
    State().mLastInput = Time::unscaledTime();
}

}  // namespace engine
