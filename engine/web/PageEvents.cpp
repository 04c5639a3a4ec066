#include "engine/web/PageEvents.h"

#include <set>

#include <emscripten.h>

namespace engine {
namespace {

PageEvents* gCurrent = nullptr;

// Key codes as the page's listeners send them (see Listen below).
KeyCode KeyFrom(int code) {
    switch (code) {
        case 1: return KeyCode::Escape;
        case 2: return KeyCode::Return;
        case 3: return KeyCode::Space;
        case 4: return KeyCode::Backspace;
        default: return KeyCode::Other;
    }
}

// The listeners: pointer events on the canvas (captured while a button or finger is down, so a drag
// that leaves the canvas still ends), keys, the browser's back and visibility on the page, its size.
EM_JS(void, orvane_listen_page, (), {
    const canvas = Module['canvas'];
    const pointer = (kind, e) => {
        const box = canvas.getBoundingClientRect();
        Module['_orvane_page_pointer'](kind, e.clientX - box.left, e.clientY - box.top, e.pointerId,
                                       e.pointerType === 'mouse' ? 0 : 1);
    };
    canvas.addEventListener('pointerdown', (e) => {
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        try { canvas.setPointerCapture(e.pointerId); } catch (error) {}
        pointer(0, e);
        e.preventDefault();
    });
    canvas.addEventListener('pointermove', (e) => { pointer(1, e); e.preventDefault(); });
    canvas.addEventListener('pointerup', (e) => {
        if (e.pointerType === 'mouse' && e.button !== 0) return;
        pointer(2, e);
        e.preventDefault();
    });
    canvas.addEventListener('pointercancel', (e) => pointer(2, e));
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    const codes = {'Escape': 1, 'Enter': 2, ' ': 3, 'Backspace': 4};
    const key = (down, e) => {
        if (e.repeat || !(e.key in codes)) return;
        Module['_orvane_page_key'](down ? 1 : 0, codes[e.key]);
        e.preventDefault();
    };
    window.addEventListener('keydown', (e) => key(true, e));
    window.addEventListener('keyup', (e) => key(false, e));
    // The browser's back (a button, a gesture) is the phone's back key: the page keeps an entry of its own
    // on top of the history, which each back takes and the page puts again.
    history.pushState({orvane: 'back'}, "");
    window.addEventListener('popstate', () => {
        Module['_orvane_page_key'](1, 1);
        Module['_orvane_page_key'](0, 1);
        history.pushState({orvane: 'back'}, "");
    });
    // The canvas's own size, whatever changed it: a rotation, the window, the browser's bars, the safe areas.
    new ResizeObserver(() => Module['_orvane_page_resize'](canvas.clientWidth, canvas.clientHeight)).observe(canvas);
    document.addEventListener('visibilitychange', () => Module['_orvane_page_visible'](document.hidden ? 0 : 1));
});

}  // namespace

PageEvents::PageEvents() {
    gCurrent = this;
    orvane_listen_page();
}

PageEvents::~PageEvents() {
    if (gCurrent == this) gCurrent = nullptr;
}

PageEvents* PageEvents::current() { return gCurrent; }

void PageEvents::Take(std::vector<InputEvent>& out) {
    // A press and its release land on frames of their own, as they would at any frame rate: a quick tap
    // that came within one frame would otherwise be seen released before anything saw it pressed.
    std::set<int> pressed;
    std::size_t taken = 0;
    for (; taken < mQueue.size(); ++taken) {
        const InputEvent& event = mQueue[taken];
        if (event.type == InputEvent::Type::PointerUp && pressed.count(event.pointerId)) break;
        if (event.type == InputEvent::Type::PointerDown) pressed.insert(event.pointerId);
    }
    out.insert(out.end(), mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(taken));
    mQueue.erase(mQueue.begin(), mQueue.begin() + static_cast<std::ptrdiff_t>(taken));
}

int PageEvents::Claim(int pagePointer) {
    // The lowest free id, so the first finger on the glass is pointer 0 like the mouse.
    std::set<int> taken;
    for (const auto& entry : mPointers) taken.insert(entry.second);
    int id = 0;
    while (taken.count(id)) ++id;
    mPointers[pagePointer] = id;
    return id;
}

void PageEvents::Pointer(int kind, float x, float y, int pagePointer, bool touch) {
    using Type = InputEvent::Type;
    InputEvent event{kind == 0 ? Type::PointerDown : kind == 1 ? Type::PointerMove : Type::PointerUp};
    event.position = {x, y};
    event.touch = touch;
    auto known = mPointers.find(pagePointer);
    if (kind == 0) {
        if (known != mPointers.end()) return;  // a second down without an up
        event.pointerId = Claim(pagePointer);
    } else if (known != mPointers.end()) {
        event.pointerId = known->second;
        if (kind == 2) mPointers.erase(known);
    } else if (kind == 1 && !touch) {
        event.pointerId = 0;  // the mouse moves with no button held, as on the desktop
    } else {
        return;
    }
    // Only the latest of a run of moves matters; a fast mouse sends many per frame.
    if (event.type == Type::PointerMove && !mQueue.empty() && mQueue.back().type == Type::PointerMove &&
        mQueue.back().pointerId == event.pointerId) {
        mQueue.back().position = event.position;
        return;
    }
    mQueue.push_back(event);
}

void PageEvents::Key(bool down, KeyCode key) {
    InputEvent event{down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp};
    event.key = key;
    mQueue.push_back(event);
}

void PageEvents::Resize(float width, float height) {
    InputEvent event{InputEvent::Type::Resize};
    event.position = {width, height};
    mQueue.push_back(event);
}

void PageEvents::Visible(bool visible) {
    if (mHidden == !visible) return;
    mHidden = !visible;
    mQueue.push_back(InputEvent{visible ? InputEvent::Type::Resume : InputEvent::Type::Pause});
}

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void orvane_page_pointer(int kind, float x, float y, int pointer, int touch) {
    if (auto* events = engine::PageEvents::current()) events->Pointer(kind, x, y, pointer, touch != 0);
}
EMSCRIPTEN_KEEPALIVE void orvane_page_key(int down, int code) {
    if (auto* events = engine::PageEvents::current()) events->Key(down != 0, engine::KeyFrom(code));
}
EMSCRIPTEN_KEEPALIVE void orvane_page_resize(float width, float height) {
    if (auto* events = engine::PageEvents::current()) events->Resize(width, height);
}
EMSCRIPTEN_KEEPALIVE void orvane_page_visible(int visible) {
    if (auto* events = engine::PageEvents::current()) events->Visible(visible != 0);
}
}
