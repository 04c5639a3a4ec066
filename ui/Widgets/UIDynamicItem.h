#pragma once
#include "engine/Component.h"

// The data index an item of a recycling list shows; -1 while it waits to be reused.
class UIDynamicItem : public engine::Component {
public:
    int Index = -1;
};
