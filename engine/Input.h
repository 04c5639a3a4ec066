#pragma once
#include <cstdint>
#include <set>
#include <vector>

#include "engine/Math.h"

namespace engine {

enum class KeyCode { Escape, Return, Space, F11, LeftAlt, RightAlt, Backspace, Other };

// One thing that happened at the window (or was scripted headless).
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Resize, Pause, Resume, Quit } type;
    Vec2 position{};    // window pixels for pointer events; width/height for Resize
    int pointerId = 0;
    KeyCode key = KeyCode::Other;
    bool touch = false;  // a finger rather than the mouse
};

// Key and pointer state of the current frame.
class Input {
public:
    static bool GetKey(KeyCode key) { return sHeld.count(key) > 0; }
    static bool GetKeyDown(KeyCode key) { return sDown.count(key) > 0; }
    static bool GetKeyUp(KeyCode key) { return sUp.count(key) > 0; }
    static Vec2 pointerPosition() { return sPointer; }
    static bool pointerHeld() { return sPointerHeld; }
    // Whether the primary pointer (the mouse, or the first finger) went down this frame.
    static bool GetPointerDown() { return sPointerDown; }
    // Whether the primary pointer was released this frame.
    static bool GetPointerUp() { return sPointerUp; }

    // Applies one event to the frame's state and forwards pointer events to the UI.
    static void Handle(const InputEvent& event);
    // Clears the per-frame key and pointer edges; called at the start of every frame.
    static void BeginFrame();
    static void Reset();

private:
    static inline std::set<KeyCode> sHeld, sDown, sUp;
    static inline Vec2 sPointer;
    static inline bool sPointerHeld = false;
    static inline bool sPointerDown = false, sPointerUp = false;
};

}  // namespace engine
