#pragma once
#include <map>
#include <vector>

#include "engine/Input.h"

namespace engine {

// The page's pointer, key, size and visibility events as the engine's input events: pointer events
// (mouse, touch and pen alike) on the canvas, the mouse and the first finger being pointer 0; Escape and
// the browser's back as the phone's back key, and the other keys the game knows; a hidden page pauses. One per page: the page's listeners call into it.
class PageEvents {
public:
    // Listens on the page's canvas.
    PageEvents();
    ~PageEvents();
    PageEvents(const PageEvents&) = delete;
    PageEvents& operator=(const PageEvents&) = delete;

    // Moves what came since the last call to out, up to a release of a pointer pressed in the same
    // batch, which waits for the next frame.
    void Take(std::vector<InputEvent>& out);
    bool pending() const { return !mQueue.empty(); }

    // Called by the page's listeners. kind: 0 down, 1 move, 2 up (or cancelled); position in CSS pixels
    // of the canvas; touch for a finger or a pen.
    void Pointer(int kind, float x, float y, int pagePointer, bool touch);
    void Key(bool down, KeyCode key);
    void Resize(float width, float height);
    void Visible(bool visible);

    static PageEvents* current();

private:
    int Claim(int pagePointer);

    std::vector<InputEvent> mQueue;
    std::map<int, int> mPointers;  // the page's pointer id -> the engine's
    bool mHidden = false;
};

}  // namespace engine
