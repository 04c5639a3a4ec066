#pragma once
#include "engine/Component.h"

// Base of a block view.
class TileEntity : public engine::Component {
public:
    virtual void Spawn() {}
    virtual void Explode() {}
    virtual void OnDraw() {}
};
