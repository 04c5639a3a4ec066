#pragma once
#include "engine/Math.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A ring drawn around a rectangle of the canvas: a bright band inside a dark one, so that it shows on
// light and dark ground alike. It takes no pointer events.
class FocusFrame {
public:
    // Builds the ring's bars under parent, hidden.
    FocusFrame(engine::GameObject* parent, const char* name, engine::Color bright);

    // Shows the ring around the rectangle of the given centre and size, in world units.
    void Show(engine::Vec3 centre, engine::Vec2 size);
    void Hide();
    bool shown() const;

private:
    engine::GameObject* mRoot = nullptr;
    engine::GameObject* mBars[8] = {};
};
