/*
 * Folds a draw item field by field into one running 64-bit hash, where the order of the calls
 * counts as much as the values.
 */
#include "engine/LookHasher.h"

#include "engine/DrawList.h"

namespace engine {

void LookHasher::AddBytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) mHash = (mHash ^ p[i]) * 1099511628211ull;
}

void LookHasher::AddLook(const DrawItem& item) {
    Add(item.kind);
    Add(item.center);
    Add(item.size);
    Add(item.rotation);
    Add(item.color);
    Add(item.clipped);
    // A clip left over in an unclipped item must not change the hash, so it is added only while
    // clipping is on.
    if (item.clipped) Add(item.clip);
    Add(item.mesh.vertices.size());
    if (!item.mesh.vertices.empty()) {
        AddBytes(item.mesh.vertices.data(), item.mesh.vertices.size() * sizeof(UIVertex));
        AddBytes(item.mesh.indices.data(), item.mesh.indices.size() * sizeof(int));
    }
    if (item.kind == DrawItem::Kind::Image) {
        // The texture's address stands for the picture; its pixels are not read.
        Add(item.sprite ? item.sprite->texture.get() : nullptr);
    } else {
        AddBytes(item.text->data(), item.text->size());
        Add(item.font.get());
        Add(item.fontSize);
        Add(item.textScale);
        Add(item.alignment);
        Add(item.outline);
        Add(item.outlineColor);
        Add(item.outlineWidth);
    }
}

}  // namespace engine
