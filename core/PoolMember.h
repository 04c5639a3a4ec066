#pragma once
#include "engine/Component.h"

class ObjectPool;

// Marks an object made by a pool, and which one.
class PoolMember : public engine::Component {
public:
    ObjectPool* myPool = nullptr;
};
