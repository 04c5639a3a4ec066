#pragma once
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Input.h"

union SDL_Event;

namespace engine {

// Turns SDL's window, mouse, touch, key and game controller events into the engine's input events:
// the mouse and the first finger are pointer 0, minimising or losing focus pauses, Escape and the
// Android back key are Escape, a controller's buttons are keys (engine/Input.h). Window chores
// (fullscreen, redraws) are left as requests.
class EventTranslator {
public:
    EventTranslator() = default;
    EventTranslator(const EventTranslator&) = delete;
    EventTranslator& operator=(const EventTranslator&) = delete;
    ~EventTranslator();

    // Starts SDL's game controllers (once): those plugged in already, and each one plugged in later,
    // arrive as added devices and are opened; an unplugged one is closed.
    void StartControllers();

    // Appends what the event means to out; windowSize is the window's logical size.
    void Translate(const SDL_Event& event, Vec2 windowSize, std::vector<InputEvent>& out);

    // True once after F11 or Alt+Enter.
    bool TakeFullscreenRequest() { return std::exchange(mFullscreenRequest, false); }
    // True once after the window's pixels were lost or its size changed.
    bool TakeRedrawRequest() { return std::exchange(mRedrawRequest, false); }
    // True once after the renderer lost its textures.
    bool TakeDeviceReset() { return std::exchange(mDeviceReset, false); }

private:
    void Window(const SDL_Event& event, std::vector<InputEvent>& out);
    void Key(const SDL_Event& event, std::vector<InputEvent>& out);
    void Controller(const SDL_Event& event, std::vector<InputEvent>& out);
    void Pointer(InputEvent::Type type, Vec2 position, int pointerId, bool touch, std::vector<InputEvent>& out);
    int FingerDown(std::int64_t finger);
    int FingerUp(std::int64_t finger);
    void SetPaused(std::vector<InputEvent>& out);

    std::map<std::int64_t, int> mFingers;  // SDL finger id -> pointer id
    std::map<std::int32_t, void*> mControllers;  // joystick instance id -> open SDL_GameController
    bool mControllersStarted = false;
    // What Tab went down as (Tab, or BackTab with Shift), so that its release matches.
    KeyCode mTabDown = KeyCode::Tab;
    bool mMinimized = false;
    bool mFocusLost = false;
    bool mBackground = false;
    bool mPaused = false;
    bool mFullscreenRequest = false;
    bool mRedrawRequest = false;
    bool mDeviceReset = false;
};

}  // namespace engine
