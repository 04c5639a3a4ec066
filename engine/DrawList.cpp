/*
 * Turns a scene into a flat list of draw items. DrawOrder supplies the objects with their alpha,
 * order and clip, and an enabled image or text on them becomes one item with its position, scaled
 * size and colour, unless it has nothing to show. BuildMesh adds triangles only when the plain
 * rectangle is not enough. Items follow the order of the entries, then that of the components on
 * an object.
 */
#include "engine/DrawList.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/MeshEffect.h"
#include "engine/Scene.h"

namespace engine {
namespace {

// The graphic's triangles with every effect of its object applied; false when the plain
// rectangle in the item's colour says it all.
bool BuildMesh(const GameObject& object, const Graphic& graphic, float groupAlpha, DrawItem& item) {
    const auto* image = graphic.Is(Component::kImage) ? static_cast<const Image*>(&graphic) : nullptr;
    std::vector<MeshEffect*> effects;
    for (const auto& component : object.components())
        if (component->Is(Component::kMeshEffect) && component->enabled()) effects.push_back(static_cast<MeshEffect*>(component.get()));
    // Without effects, only a partial image needs triangles; otherwise the mesh stays empty and
    // the caller keeps the plain item.
    if (effects.empty() && !(image && image->partial())) return false;
    graphic.PopulateMesh(item.mesh, item.size);
    for (MeshEffect* effect : effects) effect->ModifyMesh(item.mesh);
    // The group's alpha is applied here because PopulateMesh is not given it.
    for (UIVertex& vertex : item.mesh.vertices) vertex.color.a *= groupAlpha;
    return true;
}

}  // namespace

void DrawList::Collect(std::vector<DrawItem>& out) { Collect(Scene::Current(), out); }

void DrawList::Collect(const Scene& scene, std::vector<DrawItem>& out) {
    out.clear();
    std::vector<DrawOrder::Entry> entries;
    DrawOrder::Collect(scene, entries);
    for (const DrawOrder::Entry& entry : entries) {
        GameObject& object = *entry.object;
        const Vec3 scale = object.lossyScale();
        const Vec3 position = object.position();
        for (const auto& component : object.components()) {
            if (!component->Is(Component::kGraphic) || !component->enabled()) continue;
            auto* graphic = static_cast<Graphic*>(component.get());
            DrawItem item;
            item.graphic = graphic;
            item.center = {position.x, position.y};
            // A mirrored object has a negative scale, yet its size stays positive: 200 wide at
            // -0.5 gives 100.
            item.size = {object.size().x * std::abs(scale.x), object.size().y * std::abs(scale.y)};
            item.rotation = object.rotation();
            item.color = graphic->color;
            item.color.a *= entry.alpha;
            item.order = entry.order;
            item.clipped = entry.clipped;
            item.clip = entry.clip;
            // Nearly invisible graphics are left out: alpha 0.5 under a group alpha of 0.001 gives
            // 0.0005.
            if (item.color.a <= 0.001f) continue;
            if (graphic->Is(Component::kImage)) {
                item.kind = DrawItem::Kind::Image;
                item.sprite = static_cast<Image*>(graphic)->sprite;
            } else if (graphic->Is(Component::kText)) {
                auto* text = static_cast<Text*>(graphic);
                if (text->text.empty()) continue;
                item.kind = DrawItem::Kind::Text;
                const FittedText& fitted = text->Fitted();
                // Points to the fitted string instead of copying it, so the item depends on that
                // string staying in place.
                item.text = &fitted.text;
                item.font = text->font ? text->font : Text::DefaultFont();
                item.fontSize = fitted.fontSize;
                item.textScale = std::abs(scale.y);
                item.alignment = text->alignment;
                item.outline = text->outline;
                item.outlineColor = text->outlineColor;
                // The outline fades with the groups and the text: 0.8 with both at 0.5 gives 0.2.
                item.outlineColor.a *= entry.alpha * graphic->color.a;
                item.outlineWidth = text->outlineWidth;
            } else {
                continue;
            }
            // False means a plain item, which is kept; a built mesh without indices has nothing to
            // draw.
            if (BuildMesh(object, *graphic, entry.alpha, item) && item.mesh.indices.empty()) continue;
            out.push_back(std::move(item));
        }
    }
}

}  // namespace engine
