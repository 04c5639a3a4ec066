/*
 * Shrinks the asked size by one factor until window and frame fit the usable area, then centres it
 * and limits the minimum size.
 */
#include "engine/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

#include "engine/Camera.h"

namespace engine {

WindowFit WindowFit::Into(const PixelRect& usable, const Frame& frame, int width, int height) {
    WindowFit fit;
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int roomWidth = std::max(usable.w - frame.left - frame.right, 1);
    const int roomHeight = std::max(usable.h - frame.top - frame.bottom, 1);
    // With the usual frame, 1000 x 800 leaves 984 x 752; asking 1280 x 720 gives a factor of
    // 0.76875 and a window of 984 x 553. The 1.0 prevents enlarging.
    const double scale = std::min({1.0, double(roomWidth) / width, double(roomHeight) / height});
    // A very flat shape could round down to 0.
    fit.width = std::clamp(static_cast<int>(std::floor(width * scale)), 1, roomWidth);
    fit.height = std::clamp(static_cast<int>(std::floor(height * scale)), 1, roomHeight);
    fit.x = usable.x + frame.left + (roomWidth - fit.width) / 2;
    fit.y = usable.y + frame.top + (roomHeight - fit.height) / 2;
    // A window asked smaller, or squeezed by a small display, keeps the size it has as its minimum.
    fit.minWidth = std::min(static_cast<int>(std::ceil(Camera::kCanvasWidth * kMinScale)), fit.width);
    fit.minHeight = std::min(static_cast<int>(std::ceil(Camera::kCanvasHeight * kMinScale)), fit.height);
    return fit;
}

}  // namespace engine
