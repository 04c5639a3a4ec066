#include "engine/Camera.h"

#include <algorithm>

namespace engine {

void Camera::SetWindowSize(int width, int height) {
    sWindow = {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

float Camera::scale() { return std::min(sWindow.x / kCanvasWidth, sWindow.y / kCanvasHeight); }

Camera::Viewport Camera::viewport() {
    const float s = scale();
    const float w = kCanvasWidth * s, h = kCanvasHeight * s;
    return {(sWindow.x - w) * 0.5f, (sWindow.y - h) * 0.5f, w, h};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) {
    const Viewport v = viewport();
    const float s = scale();
    return {(screen.x - v.x) / s - kCanvasWidth * 0.5f, kCanvasHeight * 0.5f - (screen.y - v.y) / s};
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) {
    const Viewport v = viewport();
    const float s = scale();
    return {v.x + (world.x + kCanvasWidth * 0.5f) * s, v.y + (kCanvasHeight * 0.5f - world.y) * s};
}

}  // namespace engine
