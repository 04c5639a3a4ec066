#pragma once
#include "engine/Component.h"

// A copy of the screen background laid over the lower part of the planet, so the planet seems to rise
// from behind the board; it takes the background's tint as that changes with the score.
class PlanetVeil : public engine::Component {
public:
    void Update() override;
};
