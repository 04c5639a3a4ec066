#pragma once
#include <map>
#include <memory>

#include "core/MonoSingleton.h"
#include "core/ObjectPool.h"

// The object pools of the game, one per template; its object is where idle copies are parked.
class GamePools : public MonoSingleton<GamePools> {
public:
    engine::GameObject* Spawn(const std::shared_ptr<engine::Template>& perfab, engine::GameObject* parent);
    void Despawn(engine::GameObject* obj);
    void InitGameObjectPool(const std::shared_ptr<engine::Template>& perfab, std::size_t initialQty);
    void ClearAll();
    ObjectPool* PoolOf(const std::shared_ptr<engine::Template>& perfab);

private:
    std::map<const engine::Template*, std::unique_ptr<ObjectPool>> _objectPools;
};
