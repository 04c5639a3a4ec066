#pragma once
#include "engine/Math.h"

namespace engine {

// The UI camera: maps window pixels to the 1080 x 1920 reference canvas, letterboxed.
class Camera {
public:
    static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

    static void SetWindowSize(int width, int height);
    static Vec2 windowSize() { return sWindow; }
    // Canvas units per window pixel are 1 / scale().
    static float scale();
    // Window pixels (origin top-left) to canvas units (origin centre, y up), and back.
    static Vec2 ScreenToWorldPoint(Vec2 screen);
    static Vec2 WorldToScreenPoint(Vec2 world);
    // The canvas rectangle in window pixels: left, top, width, height.
    struct Viewport { float x, y, w, h; };
    static Viewport viewport();

private:
    static inline Vec2 sWindow{kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
