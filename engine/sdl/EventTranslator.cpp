/*
 * Turns SDL events into the engine's InputEvents, appended to out, and raises flags for what is
 * not input: redraw, device reset and fullscreen requests. Translate sorts events by type and
 * hands most of them to Window, Key, Controller or Pointer. Between calls it remembers the fingers
 * on the glass, the open controllers, the reasons to pause and which Tab went down, so events must
 * come in the order SDL gave them. StartControllers brings up the SDL subsystem that controller
 * events come from.
 */
#include "engine/sdl/EventTranslator.h"

#include <set>

#include <SDL.h>

namespace engine {
namespace {

InputEvent Make(InputEvent::Type type) { return {type, {}, 0, KeyCode::Other}; }

// Goes by scancode, the key's physical place, so the keyboard layout doesn't matter. AC_BACK, the
// back button on Android, acts as Escape.
KeyCode KeyFrom(const SDL_Keysym& key) {
    switch (key.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_SPACE: return KeyCode::Space;
        case SDL_SCANCODE_F11: return KeyCode::F11;
        case SDL_SCANCODE_LALT: return KeyCode::LeftAlt;
        case SDL_SCANCODE_RALT: return KeyCode::RightAlt;
        case SDL_SCANCODE_BACKSPACE: return KeyCode::Backspace;
        case SDL_SCANCODE_UP: return KeyCode::Up;
        case SDL_SCANCODE_DOWN: return KeyCode::Down;
        case SDL_SCANCODE_LEFT: return KeyCode::Left;
        case SDL_SCANCODE_RIGHT: return KeyCode::Right;
        case SDL_SCANCODE_TAB: return (key.mod & KMOD_SHIFT) ? KeyCode::BackTab : KeyCode::Tab;
        default: return KeyCode::Other;
    }
}

// Controller buttons become keys, so the game needs no handling of its own for them: the shoulders
// step back and forth like Shift+Tab and Tab.
KeyCode ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return KeyCode::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return KeyCode::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return KeyCode::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return KeyCode::Right;
        case SDL_CONTROLLER_BUTTON_A: return KeyCode::Return;
        case SDL_CONTROLLER_BUTTON_B: return KeyCode::Escape;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return KeyCode::BackTab;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return KeyCode::Tab;
        default: return KeyCode::Other;
    }
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, Vec2 windowSize, std::vector<InputEvent>& out) {
    using Type = InputEvent::Type;
    switch (event.type) {
        case SDL_QUIT: out.push_back(Make(Type::Quit)); break;
        case SDL_WINDOWEVENT: Window(event, out); break;
        case SDL_APP_WILLENTERBACKGROUND:
            mBackground = true;
            SetPaused(out);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            mBackground = false;
            SetPaused(out);
            break;
        case SDL_RENDER_TARGETS_RESET: mRedrawRequest = true; break;
        // After a targets reset only the contents of render targets are lost; after a device reset
        // the textures must be made again as well, hence the extra flag.
        case SDL_RENDER_DEVICE_RESET:
            mDeviceReset = true;
            mRedrawRequest = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: Key(event, out); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: Controller(event, out); break;
        // Touch arrives as finger events; SDL's mouse copies of them would press twice.
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            Pointer(event.type == SDL_MOUSEBUTTONDOWN ? Type::PointerDown : Type::PointerUp,
                    {float(event.button.x), float(event.button.y)}, 0, false, out);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            Pointer(Type::PointerMove, {float(event.motion.x), float(event.motion.y)}, 0, false, out);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives finger positions as fractions of the window: 0.5 across a window 1080 wide
            // is 540.
            const Vec2 position{event.tfinger.x * windowSize.x, event.tfinger.y * windowSize.y};
            // A motion or release of a finger whose press was not seen has no entry in mFingers
            // and is dropped.
            if (event.type == SDL_FINGERDOWN) {
                Pointer(Type::PointerDown, position, FingerDown(event.tfinger.fingerId), true, out);
            } else if (auto it = mFingers.find(event.tfinger.fingerId); it != mFingers.end()) {
                if (event.type == SDL_FINGERMOTION) Pointer(Type::PointerMove, position, it->second, true, out);
                else Pointer(Type::PointerUp, position, FingerUp(event.tfinger.fingerId), true, out);
            }
            break;
        }
        default: break;
    }
}

void EventTranslator::Window(const SDL_Event& event, std::vector<InputEvent>& out) {
    switch (event.window.event) {
        // SDL sends this for every change of size, whether by the user or the program, so RESIZED,
        // which comes on top of it for some, is not handled.
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            InputEvent resize = Make(InputEvent::Type::Resize);
            resize.position = {float(event.window.data1), float(event.window.data2)};
            out.push_back(resize);
            mRedrawRequest = true;
            break;
        }
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: mRedrawRequest = true; break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            mMinimized = true;
            SetPaused(out);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            // Clears only this reason: a window restored without the focus stays paused until
            // FOCUS_GAINED.
            mMinimized = false;
            mRedrawRequest = true;
            SetPaused(out);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            mFocusLost = true;
            SetPaused(out);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            mFocusLost = false;
            SetPaused(out);
            break;
        default: break;
    }
}

void EventTranslator::Key(const SDL_Event& event, std::vector<InputEvent>& out) {
    const SDL_Keysym& key = event.key.keysym;
    const bool down = event.type == SDL_KEYDOWN;
    const bool fullscreenChord =
        key.scancode == SDL_SCANCODE_F11 || (key.scancode == SDL_SCANCODE_RETURN && (key.mod & KMOD_ALT));
    // Tested before the ordinary path, so a press that asks for fullscreen doesn't also reach the
    // game as Return or F11.
    if (fullscreenChord) {
        // A held chord repeats its key-down; without the repeat test the request would be raised
        // again and again.
        if (down && !event.key.repeat) mFullscreenRequest = true;
        return;
    }
    // A held key gives one KeyDown, however long it is held.
    if (event.key.repeat) return;
    InputEvent translated = Make(down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp);
    translated.key = KeyFrom(key);
    // The release takes the code of its press, whatever Shift does meanwhile. Shift+Tab down gives
    // BackTab; if Shift is let go first, KeyFrom would call the release Tab, and BackTab would
    // never come up.
    if (key.scancode == SDL_SCANCODE_TAB) {
        if (down) mTabDown = translated.key;
        else translated.key = mTabDown;
    }
    out.push_back(translated);
}

// Closes the controllers still plugged in, so this must run before SDL itself is shut down.
EventTranslator::~EventTranslator() {
    for (const auto& [id, controller] : mControllers) SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

void EventTranslator::StartControllers() {
    if (mControllersStarted) return;
    // Set before the attempt, so a failure is not tried again.
    mControllersStarted = true;
    // A game without controllers still runs: the error is cleared so that a later SDL_GetError
    // doesn't report it.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) SDL_ClearError();
}

void EventTranslator::Controller(const SDL_Event& event, std::vector<InputEvent>& out) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Added devices come by device index, the rest by instance id.
        if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which))
            mControllers[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller))] = controller;
        return;
    }
    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        // A controller that could not be opened was never stored, so its removal finds nothing to
        // close.
        if (auto it = mControllers.find(event.cdevice.which); it != mControllers.end()) {
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
            mControllers.erase(it);
        }
        return;
    }
    const KeyCode key = ButtonKey(event.cbutton.button);
    // Unmapped buttons are dropped here, while unmapped keyboard keys go out as KeyCode::Other.
    if (key == KeyCode::Other) return;
    InputEvent translated = Make(event.type == SDL_CONTROLLERBUTTONDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp);
    translated.key = key;
    out.push_back(translated);
}

void EventTranslator::Pointer(InputEvent::Type type, Vec2 position, int pointerId, bool touch,
                              std::vector<InputEvent>& out) {
    // Only the latest of a run of moves matters; a fast mouse sends many per frame.
    if (type == InputEvent::Type::PointerMove && !out.empty() && out.back().type == type &&
        out.back().pointerId == pointerId) {
        // Only the last event in out is compared, so a press, a release or another pointer's move
        // in between keeps moves apart. Down, move to 10, move to 14, up leaves three events, the
        // move at 14.
        out.back().position = position;
        return;
    }
    InputEvent pointer = Make(type);
    pointer.position = position;
    pointer.pointerId = pointerId;
    pointer.touch = touch;
    out.push_back(pointer);
}

// SDL's finger ids can be any number; the game gets small ones. With fingers 0 and 1 down, lifting
// the first frees 0, and the next finger gets 0 while the other stays 1.
int EventTranslator::FingerDown(std::int64_t finger) {
    // The lowest free id, so the first finger on the glass is pointer 0 like the mouse.
    std::set<int> taken;
    for (const auto& entry : mFingers) taken.insert(entry.second);
    int id = 0;
    while (taken.count(id)) ++id;
    mFingers[finger] = id;
    return id;
}

// The finger must be in mFingers, or at() throws; Translate looks it up first. Erasing it frees
// its id for the next press.
int EventTranslator::FingerUp(std::int64_t finger) {
    const int id = mFingers.at(finger);
    mFingers.erase(finger);
    return id;
}

// Called after each change of a pause reason, and pushes an event only when the sum of them
// changes. Losing the focus and then being minimized gives one Pause; being restored gives nothing
// yet, and regaining the focus gives the Resume.
void EventTranslator::SetPaused(std::vector<InputEvent>& out) {
    const bool paused = mMinimized || mFocusLost || mBackground;
    if (paused == mPaused) return;
    mPaused = paused;
    out.push_back(Make(paused ? InputEvent::Type::Pause : InputEvent::Type::Resume));
}

}  // namespace engine
