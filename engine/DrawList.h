#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Text.h"

namespace engine {

class Graphic;
class GameObject;

// One thing to draw, in canvas space: a rotated rectangle with a picture, a colour or a text.
struct DrawItem {
    enum class Kind { Image, Text } kind = Kind::Image;
    const Graphic* graphic = nullptr;
    Vec2 center;        // canvas units, origin centre, y up
    Vec2 size;          // after scale
    float rotation = 0; // degrees, counter-clockwise
    Color color;        // alpha includes the groups above it
    std::shared_ptr<Sprite> sprite;
    float fillAmount = 1;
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

// Everything visible, back to front: by sorting order, then hierarchy order.
class DrawList {
public:
    static void Collect(std::vector<DrawItem>& out);
};

}  // namespace engine
