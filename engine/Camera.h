#pragma once
#include "engine/Math.h"

namespace engine {

// The UI camera: maps window pixels to the 1080 x 1920 reference canvas, letterboxed. The
// window size is the one the engine in charge last read from its back end.
class Camera {
public:
    static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

    static Vec2 windowSize();
    // Sets the window size of the engine in charge until its back end reports another one
    // (tests that pretend a window of some size).
    static void SetWindowSize(int width, int height);
    // Canvas units per window pixel are 1 / scale().
    static float scale();
    // Window pixels (origin top-left) to canvas units (origin centre, y up), and back.
    static Vec2 ScreenToWorldPoint(Vec2 screen);
    static Vec2 WorldToScreenPoint(Vec2 world);
    // The canvas rectangle in window pixels: left, top, width, height.
    struct Viewport { float x, y, w, h; };
    static Viewport viewport();

    // The same mappings for a window of the given size.
    static float ScaleFor(Vec2 window);
    static Viewport ViewportFor(Vec2 window);
    static Vec2 ScreenToWorldPoint(Vec2 screen, Vec2 window);
    static Vec2 WorldToScreenPoint(Vec2 world, Vec2 window);

private:
    friend class Engine;
    static Camera& Current();
    void Resize(Vec2 window);

    Vec2 mWindow{kCanvasWidth, kCanvasHeight};
};

}  // namespace engine
