#pragma once
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/DrawOrder.h"
#include "engine/Math.h"
#include "engine/Mesh.h"
#include "engine/Text.h"

namespace engine {

class Graphic;
class GameObject;
class Scene;

// One thing to draw, in canvas space: a rotated rectangle with a picture, a colour or a text.
struct DrawItem {
    enum class Kind { Image, Text } kind = Kind::Image;
    const Graphic* graphic = nullptr;
    Vec2 center;        // canvas units, origin centre, y up
    Vec2 size;          // after scale
    float rotation = 0; // degrees, counter-clockwise
    Color color;        // alpha includes the groups above it
    std::shared_ptr<Sprite> sprite;
    // The triangles to draw, about the centre before rotation, when the item is not simply its
    // whole rectangle in its colour (a partial fill, a mesh effect); empty otherwise. Vertex
    // alphas include the groups above it. A text takes the colours of the corners nearest its own.
    Mesh mesh;
    // Only the part inside the clip rectangle shows (the item sits in a scroll view).
    bool clipped = false;
    CanvasRect clip;
    // Text only.
    const std::string* text = nullptr;
    std::shared_ptr<Font> font;
    int fontSize = 0;
    float textScale = 1;
    TextAlign alignment = TextAlign::Center;
    bool outline = false;
    Color outlineColor;
    int outlineWidth = 0;
    int order = 0;      // screen layer / sub-layer sorting order
};

// Font sizes for texts that are being scaled: a tween passes through every size, so a drawer renders a text
// at the next size of a coarse ladder (steps of 2^(1/4)) and draws it a little smaller.
inline int LadderSize(float pixels) {
    float step = 4;
    while (step < pixels) step *= 1.18920712f;
    return static_cast<int>(std::ceil(step));
}

// The colour of the mesh vertex nearest to a point.
inline Color NearestColor(const Mesh& mesh, Vec2 point) {
    Color nearest = Color::White();
    float best = 1e30f;
    for (const UIVertex& vertex : mesh.vertices) {
        const float distance = (vertex.position - point).Length();
        if (distance < best) {
            best = distance;
            nearest = vertex.color;
        }
    }
    return nearest;
}

// Everything visible, back to front: by sorting order, then hierarchy order.
class DrawList {
public:
    static void Collect(std::vector<DrawItem>& out);
    static void Collect(const Scene& scene, std::vector<DrawItem>& out);
};

}  // namespace engine
