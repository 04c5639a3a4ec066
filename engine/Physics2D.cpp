/*
 * Finds the colliders under a world point by walking the current scene's hit order backwards;
 * OverlapPoint builds that same full list and takes its first entry, or null when it is empty.
 */
#include "engine/Physics2D.h"

#include "engine/BoxCollider2D.h"
#include "engine/HitOrder.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vec2 world, const std::string& layer) {
    const auto& objects = World::Current().hitOrder.Objects(Scene::Current());
    std::vector<BoxCollider2D*> hits;
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        if ((*it)->layer() != layer) continue;
        // Marks where this object's hits begin, so a hidden point drops just those: with 3 hits
        // already found and 2 added here, the list shrinks back to 3.
        const std::size_t before = hits.size();
        for (const auto& component : (*it)->components()) {
            if (!component->Is(Component::kCollider)) continue;
            auto* collider = static_cast<BoxCollider2D*>(component.get());
            if (collider->enabled() && collider->OverlapPoint(world)) hits.push_back(collider);
        }
        // A scroll view hides the colliders of its content outside its rectangle.
        if (hits.size() > before && !HitOrder::Shows(**it, world)) hits.resize(before);
    }
    return hits;
}

BoxCollider2D* Physics2D::OverlapPoint(Vec2 world, const std::string& layer) {
    auto hits = OverlapPointAll(world, layer);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine
