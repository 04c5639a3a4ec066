#pragma once
#include "engine/sdl/PixelRect.h"

namespace engine {

// Where the player's first window goes: as large as asked, or smaller with the same shape, so that the window
// and the frame the window manager draws round it fit the display's usable area (panels and docks aside),
// in the middle of that area; and the smallest size the window may be made.
struct WindowFit {
    // The window manager's frame round the window, in window units.
    struct Frame {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    // The window's own area (frame excluded), and its minimum size.
    int x = 0, y = 0, width = 0, height = 0;
    int minWidth = 0, minHeight = 0;

    static WindowFit Into(const PixelRect& usable, const Frame& frame, int width, int height);

    // The frame assumed until the window manager tells its own: a title bar and thin edges.
    static constexpr Frame kUsualFrame{40, 8, 8, 8};
    // Canvas units per window unit at the minimum size: the smallest text of the screens (26 units) is then
    // 9 window units high, the least that its Chinese glyphs still read at.
    static constexpr float kMinScale = 0.35f;
};

}  // namespace engine
