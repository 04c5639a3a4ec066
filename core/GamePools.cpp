/*
 * Hands out copies of templates and takes them back for reuse. GamePools finds or creates the pool
 * of a template, and the pool pops an idle copy or instantiates a new one. The PoolMember put on a
 * new copy leads Despawn back to the pool it came from. Copies given back through GamePools wait
 * inactive under its object.
 */
#include "core/GamePools.h"

#include "core/PoolMember.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"

ObjectPool::ObjectPool(std::shared_ptr<engine::Template> perfab, std::size_t initialQty) : _perfab(std::move(perfab)) {
    // Only reserves room; no copy is made before Spawn needs one.
    _instances.reserve(initialQty);
}

engine::GameObject* ObjectPool::Spawn(engine::GameObject* parent) {
    engine::GameObject* result = nullptr;
    while (!result && !_instances.empty()) {
        result = _instances.back().get();  // null when destroyed meanwhile
        _instances.pop_back();
    }
    if (!result) {
        result = engine::Instantiate(*_perfab);
        if (!result) return nullptr;
        result->SetPosition({0, 0, 0});
        result->SetLocalRotation(0);
        result->AddComponent<PoolMember>()->myPool = this;
        // A new copy starts inactive like a reused one, so the caller has to activate either kind.
        result->SetActive(false);
    }
    result->SetParent(parent, true);
    return result;
}

void ObjectPool::Despawn(engine::GameObject* obj, engine::GameObject* parent) {
    obj->SetParent(parent, true);
    obj->SetActive(false);
    _instances.emplace_back(obj);
}

void ObjectPool::Clear() {
    while (!_instances.empty()) {
        engine::GameObject::Destroy(_instances.back().get());
        _instances.pop_back();
    }
}

ObjectPool* GamePools::PoolOf(const std::shared_ptr<engine::Template>& perfab) {
    // Pools are keyed by the template's address, so two templates with equal content get separate
    // pools.
    auto it = _objectPools.find(perfab.get());
    return it == _objectPools.end() ? nullptr : it->second.get();
}

engine::GameObject* GamePools::Spawn(const std::shared_ptr<engine::Template>& perfab, engine::GameObject* parent) {
    if (!perfab) return nullptr;
    InitGameObjectPool(perfab, 1);
    return PoolOf(perfab)->Spawn(parent);
}

void GamePools::Despawn(engine::GameObject* obj) {
    if (!obj) return;
    auto* member = obj->GetComponent<PoolMember>();
    if (!member || !member->myPool) {
        engine::Debug::LogError(obj->name() + "  no pool");
        return;
    }
    member->myPool->Despawn(obj, gameObject());
}

void GamePools::InitGameObjectPool(const std::shared_ptr<engine::Template>& perfab, std::size_t initialQty) {
    if (!perfab || _objectPools.count(perfab.get())) return;
    _objectPools[perfab.get()] = std::make_unique<ObjectPool>(perfab, initialQty);
}

void GamePools::ClearAll() {
    // Destroys idle copies only. The pools stay, so copies still in use can be given back later.
    for (auto& [key, pool] : _objectPools) pool->Clear();
}
