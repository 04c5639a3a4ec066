#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/DrawOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world, const std::string& layer) {
    std::vector<DrawOrder::Entry> entries;
    DrawOrder::Collect(Scene::Current(), entries);
    std::vector<BoxCollider2D*> hits;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->object->layer() != layer || !it->Shows(world)) continue;
        for (const auto& component : it->object->components()) {
            if (!component->Is(Component::kCollider)) continue;
            auto* collider = static_cast<BoxCollider2D*>(component.get());
            if (collider->enabled() && collider->OverlapPoint(world)) hits.push_back(collider);
        }
    }
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, const std::string& layer) {
    auto hits = OverlapPointAll(world, layer);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
