/*
 * Flattens the scene's hierarchy into entries in drawing order. Walk goes depth first, parents
 * before children, handing each child a copy of the state its ancestors set, so siblings do not
 * affect each other; Collect then sorts the result by sorting order.
 */
#include "engine/DrawOrder.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ScrollRect.h"

namespace engine {
namespace {

// Adds the object and its live descendants, in hierarchy order, under what the parents set.
void Walk(GameObject& object, DrawOrder::Entry frame, std::vector<DrawOrder::Entry>& out) {
    // An inactive or destroyed object hides its whole subtree, as its children are not visited.
    if (object.destroyed() || !object.activeSelf()) return;
    frame.object = &object;
    bool clips = false;
    for (const auto& component : object.components()) {
        if (!component->enabled()) continue;
        if (component->Is(Component::kCanvas)) {
            const auto* canvas = static_cast<const Canvas*>(component.get());
            // Replaces the inherited order rather than adding to it: an overriding canvas with 5
            // under a parent with 10 draws behind that parent.
            if (canvas->SetsOrder()) frame.order = canvas->sortingOrder;
        } else if (component->Is(Component::kCanvasGroup)) {
            frame.alpha *= static_cast<const CanvasGroup*>(component.get())->alpha;
        } else if (component->Is(Component::kScrollRect)) {
            clips = clips || static_cast<const ScrollRect*>(component.get())->clipContent;
        }
    }
    // Pushed before the clip is set, so a scroll view is cut by outer scroll views but not by its
    // own rectangle.
    out.push_back(frame);
    // A scroll view shows its content only inside its own rectangle.
    if (clips) {
        const CanvasRect rect = WorldRect(object);
        frame.clip = frame.clipped ? frame.clip.Intersect(rect) : rect;
        frame.clipped = true;
    }
    for (int i = 0; i < object.childCount(); ++i) Walk(*object.GetChild(i), frame, out);
}

}  // namespace

// Ignores rotation. Centre (100, 50), size 200 x 80 and scale (-1, 0.5) give left 0, bottom 30,
// right 200, top 70.
CanvasRect WorldRect(const GameObject& object) {
    const Vec3 centre = object.position();
    const Vec3 scale = object.lossyScale();
    const float halfWidth = object.size().x * std::abs(scale.x) * 0.5f;
    const float halfHeight = object.size().y * std::abs(scale.y) * 0.5f;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

CanvasRect CanvasRect::Intersect(const CanvasRect& other) const {
    // Spans 0 to 100 and 150 to 300 give left 150 and right 100; right is then raised to 150, a
    // zero width.
    CanvasRect both{std::max(left, other.left), std::max(bottom, other.bottom), std::min(right, other.right),
                    std::min(top, other.top)};
    // An empty intersection stays empty rather than turning inside out.
    both.right = std::max(both.right, both.left);
    both.top = std::max(both.top, both.bottom);
    return both;
}

void DrawOrder::Collect(const Scene& scene, std::vector<Entry>& out) {
    for (const auto& root : scene.roots()) Walk(*root, {nullptr, 0, 1, false, {}}, out);
    // Stable, so entries of equal order keep the hierarchy order from Walk.
    std::stable_sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.order < b.order; });
}

}  // namespace engine
