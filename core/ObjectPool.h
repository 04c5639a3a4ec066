#pragma once
#include <memory>
#include <vector>

#include "engine/Assets.h"
#include "engine/Handle.h"

// Idle copies of one template, reused last in, first out.
class ObjectPool {
public:
    ObjectPool(std::shared_ptr<engine::Template> perfab, std::size_t initialQty);

    // An inactive copy under parent: a parked one, or a new one when none is left.
    engine::GameObject* Spawn(engine::GameObject* parent);
    // Parks the object under parent, inactive.
    void Despawn(engine::GameObject* obj, engine::GameObject* parent);
    // Destroys every parked object.
    void Clear();
    std::size_t idleCount() const { return _instances.size(); }

private:
    std::vector<engine::Handle<engine::GameObject>> _instances;
    std::shared_ptr<engine::Template> _perfab;
};
