#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Math.h"

namespace engine {

// BackTab is Shift+Tab. A gamepad's D-pad reads as the arrows, A as Return, B as Escape and the
// shoulder buttons as BackTab and Tab.
enum class KeyCode { Escape, Return, Space, F11, LeftAlt, RightAlt, Backspace, Up, Down, Left, Right, Tab, BackTab, Other };

// One thing that happened at the window (or was scripted headless).
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Resize, Pause, Resume, Quit } type;
    Vec2 position{};    // window pixels for pointer events; width/height for Resize
    int pointerId = 0;
    KeyCode key = KeyCode::Other;
    bool touch = false;  // a finger rather than the mouse
};

// Key and pointer state of the current frame, of the engine in charge.
class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static Vec2 pointerPosition();
    static bool pointerHeld();
    // Whether the primary pointer's last press came from a finger rather than the mouse.
    static bool pointerTouch();
    // Whether the primary pointer (the mouse, or the first finger) went down this frame.
    static bool GetPointerDown();
    // Whether the primary pointer was released this frame.
    static bool GetPointerUp();

    // Applies one event to the frame's state and forwards pointer events to the UI.
    static void Handle(const InputEvent& event);
    // Takes a key for one component: it reads as neither pressed nor released for the rest of the frame,
    // and its coming release is not reported.
    static void UseKey(KeyCode key);
    // Clears the per-frame key and pointer edges; called at the start of every frame.
    static void BeginFrame();
    // Forgets every key and pointer.
    static void Reset();

    // Whether this world's primary pointer is down (the frame loop asks its own world).
    bool pointerHeldNow() const { return mPointerHeld; }
    // Unscaled seconds since the last pointer or key event (since the start when there was none yet).
    static double secondsSinceInput();

private:
    static Input& State();

    std::set<KeyCode> mHeld, mDown, mUp, mUsed;
    Vec2 mPointer;
    bool mPointerHeld = false;
    bool mPointerTouch = false;
    bool mPointerDown = false, mPointerUp = false;
    double mLastInput = 0;  // unscaled time of the last pointer or key event
};

}  // namespace engine
