/*
 * Converts between window pixels and canvas units centred on the origin. The canvas is scaled
 * evenly to fit the window and centred, and both conversions share that scale and viewport, so
 * each undoes the other. Versions without a window argument use the current world's camera.
 */
#include "engine/Camera.h"

#include <algorithm>

#include "engine/World.h"

namespace engine {

Camera& Camera::Current() { return World::Current().camera; }

// At least 1 pixel per side keeps the scale above zero, since ScreenToWorldPoint divides by it.
void Camera::Resize(Vec2 window) { mWindow = {std::max(window.x, 1.0f), std::max(window.y, 1.0f)}; }

void Camera::SetWindowSize(int width, int height) {
    Current().Resize({static_cast<float>(width), static_cast<float>(height)});
}

Vec2 Camera::windowSize() { return Current().mWindow; }
float Camera::scale() { return ScaleFor(windowSize()); }
Camera::Viewport Camera::viewport() { return ViewportFor(windowSize()); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) { return ScreenToWorldPoint(screen, windowSize()); }
Vec2 Camera::WorldToScreenPoint(Vec2 world) { return WorldToScreenPoint(world, windowSize()); }

// The smaller ratio lets the whole canvas fit. A window 2 canvases wide and 3 high gets scale 2,
// leaving half a canvas height free above and below.
float Camera::ScaleFor(Vec2 window) { return std::min(window.x / kCanvasWidth, window.y / kCanvasHeight); }

Camera::Viewport Camera::ViewportFor(Vec2 window) {
    const float s = ScaleFor(window);
    const float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(window.x - w) * 0.5f, (window.y - h) * 0.5f, w, h};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen, Vec2 window) {
    const Viewport v = ViewportFor(window);
    const float s = ScaleFor(window);
    // Screen y grows downwards and world y upwards, hence the swapped subtraction; the window's
    // centre gives (0, 0).
    return {(screen.x - v.x) / s - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (screen.y - v.y) / s};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world, Vec2 window) {
    const Viewport v = ViewportFor(window);
    const float s = ScaleFor(window);
    return {v.x + (world.x + kCanvasWidth * 0.5f) * s, v.y + (kCanvasHeight * 0.5f - world.y) * s};
}

}  // namespace engine
