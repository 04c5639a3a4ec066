#pragma once
#include "engine/Image.h"

// A picture drawn at its object's place as part of the scene rather than of a screen: it takes no pointer
// events. Frame-by-frame effects show their frames on one when their object has no image.
class SpriteRenderer : public engine::Image {
public:
    SpriteRenderer() { raycastTarget = false; }
};
