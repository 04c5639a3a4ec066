#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>

#include "engine/Camera.h"

namespace engine {
namespace {

std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

// Font sizes for texts that are being scaled: a tween passes through every size, so texts
// render at the next size of a coarse ladder (steps of 2^(1/4)) and are drawn a little smaller.
int LadderSize(float pixels) {
    float step = 4;
    while (step < pixels) step *= 1.18920712f;
    return static_cast<int>(std::ceil(step));
}

// FNV-1a over the bytes of plain values.
class Hasher {
public:
    template <typename T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        AddBytes(bytes, sizeof(T));
    }
    void AddBytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) mHash = (mHash ^ p[i]) * 1099511628211ull;
    }
    std::uint64_t value() const { return mHash ? mHash : 1; }

private:
    std::uint64_t mHash = 14695981039346656037ull;
};

// The colour of the mesh vertex nearest to a point.
Color NearestColor(const Mesh& mesh, Vec2 point) {
    Color nearest = Color::White();
    float best = 1e30f;
    for (const UIVertex& vertex : mesh.vertices) {
        const float distance = (vertex.position - point).Length();
        if (distance < best) {
            best = distance;
            nearest = vertex.color;
        }
    }
    return nearest;
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer) : mRenderer(renderer), mTextures(renderer), mTexts(renderer) {}

void SceneDrawer::ResetTextures() {
    mTextures.Clear();
    mTexts.Clear();
    Invalidate();
}

bool SceneDrawer::Collect(Vec2 windowSize, int outputWidth, int outputHeight) {
    mWindow = windowSize;
    mOutputWidth = outputWidth;
    mOutputHeight = outputHeight;
    mPixelRatio = float(outputWidth) / std::max(windowSize.x, 1.0f);
    mPixelsPerUnit = Camera::ScaleFor(windowSize) * mPixelRatio;
    DrawList::Collect(mItems);
    const std::uint64_t signature = Signature();
    if (signature == mSignature) return false;
    mSignature = signature;
    return true;
}

std::uint64_t SceneDrawer::Signature() const {
    Hasher hash;
    hash.Add(mOutputWidth);
    hash.Add(mOutputHeight);
    hash.Add(mPixelsPerUnit);
    hash.Add(mWindow);
    for (const DrawItem& item : mItems) {
        hash.Add(item.kind);
        hash.Add(item.center);
        hash.Add(item.size);
        hash.Add(item.rotation);
        hash.Add(item.color);
        hash.Add(item.clipped);
        if (item.clipped) hash.Add(item.clip);
        hash.Add(item.mesh.vertices.size());
        if (!item.mesh.vertices.empty()) {
            hash.AddBytes(item.mesh.vertices.data(), item.mesh.vertices.size() * sizeof(UIVertex));
            hash.AddBytes(item.mesh.indices.data(), item.mesh.indices.size() * sizeof(int));
        }
        if (item.kind == DrawItem::Kind::Image) {
            hash.Add(item.sprite ? item.sprite->texture.get() : nullptr);
        } else {
            hash.AddBytes(item.text->data(), item.text->size());
            hash.Add(item.font.get());
            hash.Add(item.fontSize);
            hash.Add(item.textScale);
            hash.Add(item.alignment);
            hash.Add(item.outline);
            hash.Add(item.outlineColor);
            hash.Add(item.outlineWidth);
        }
    }
    return hash.value();
}

SceneDrawer::PixelPoint SceneDrawer::ToPixels(Vec2 canvas) const {
    const Vec2 window = Camera::WorldToScreenPoint(canvas, mWindow);
    return {window.x * mPixelRatio, window.y * mPixelRatio};
}

void SceneDrawer::Draw() {
    SDL_SetRenderDrawColor(mRenderer, kBarGray, kBarGray, kBarGray, 255);
    SDL_RenderClear(mRenderer);
    // Plain rectangles blend with the renderer's draw mode; pictures carry their own.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    const Camera::Viewport view = Camera::ViewportFor(mWindow);
    mCanvasClip = {static_cast<int>(std::lround(view.x * mPixelRatio)), static_cast<int>(std::lround(view.y * mPixelRatio)),
                   static_cast<int>(std::lround(view.w * mPixelRatio)), static_cast<int>(std::lround(view.h * mPixelRatio))};
    SDL_RenderSetClipRect(mRenderer, &mCanvasClip);
    mClipped = false;
    for (const DrawItem& item : mItems) {
        if (!Clip(item)) continue;
        if (item.kind == DrawItem::Kind::Text) DrawText(item);
        else if (item.sprite) DrawImage(item);
        else DrawRectangle(item);
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

bool SceneDrawer::Clip(const DrawItem& item) {
    if (!item.clipped) {
        if (mClipped) SDL_RenderSetClipRect(mRenderer, &mCanvasClip);
        mClipped = false;
        return true;
    }
    const PixelPoint topLeft = ToPixels({item.clip.left, item.clip.top});
    const PixelPoint bottomRight = ToPixels({item.clip.right, item.clip.bottom});
    const SDL_Rect own{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                       static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                       static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    SDL_Rect both;
    if (!SDL_IntersectRect(&own, &mCanvasClip, &both)) return false;
    SDL_RenderSetClipRect(mRenderer, &both);
    mClipped = true;
    return true;
}

void SceneDrawer::DrawMesh(const DrawItem& item, const Mesh& mesh, SDL_Texture* texture) {
    const float cosine = std::cos(item.rotation * kDegToRad), sine = std::sin(item.rotation * kDegToRad);
    mVertices.clear();
    for (const UIVertex& vertex : mesh.vertices) {
        const Vec2 turned{vertex.position.x * cosine - vertex.position.y * sine,
                          vertex.position.x * sine + vertex.position.y * cosine};
        const PixelPoint pixel = ToPixels(item.center + turned);
        // SDL refuses the whole mesh for a picture point a rounding error outside the picture.
        mVertices.push_back({{pixel.x, pixel.y}, ToSdl(vertex.color), {Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)}});
    }
    // Vertex colours tint the picture; the texture's own tint would apply twice.
    if (texture) Modulate(texture, Color::White());
    SDL_RenderGeometry(mRenderer, texture, mVertices.data(), static_cast<int>(mVertices.size()), mesh.indices.data(),
                       static_cast<int>(mesh.indices.size()));
}

void SceneDrawer::DrawImage(const DrawItem& item) {
    const TextureCache::Entry* entry = mTextures.Get(item.sprite->texture);
    const float width = item.size.x * mPixelsPerUnit, height = item.size.y * mPixelsPerUnit;
    const TextureCache::Entry::Level* level = entry ? entry->Pick(width, height) : nullptr;
    if (!level) return;
    if (!item.mesh.vertices.empty()) {
        DrawMesh(item, item.mesh, level->texture);
        return;
    }
    Modulate(level->texture, item.color);
    const PixelPoint center = ToPixels(item.center);
    const SDL_FRect target{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    SDL_RenderCopyExF(mRenderer, level->texture, nullptr, &target, -item.rotation, nullptr, SDL_FLIP_NONE);
}

void SceneDrawer::DrawRectangle(const DrawItem& item) {
    if (!item.mesh.vertices.empty()) {
        DrawMesh(item, item.mesh, nullptr);
        return;
    }
    mQuad.Clear();
    const float halfWidth = item.size.x * 0.5f, halfHeight = item.size.y * 0.5f;
    mQuad.Add({-halfWidth, halfHeight}, item.color, {0, 0});
    mQuad.Add({halfWidth, halfHeight}, item.color, {1, 0});
    mQuad.Add({halfWidth, -halfHeight}, item.color, {1, 1});
    mQuad.Add({-halfWidth, -halfHeight}, item.color, {0, 1});
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    DrawMesh(item, mQuad, nullptr);
}

void SceneDrawer::DrawText(const DrawItem& item) {
    if (!item.font || item.font->file.empty() || item.fontSize <= 0) return;
    const float pixels = item.fontSize * item.textScale * mPixelsPerUnit;
    if (pixels < 2) return;
    // At rest a text renders at its exact size, so it is sharp; only scaled texts use the ladder.
    const int renderSize = std::abs(item.textScale - 1) < 0.01f ? static_cast<int>(std::lround(pixels)) : LadderSize(pixels);
    const int outline = item.outline && item.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(float(item.outlineWidth) * renderSize / item.fontSize)))
                            : 0;
    const TextCache::Rendered* rendered = mTexts.Get(*item.text, *item.font, renderSize, outline, item.alignment);
    if (!rendered) return;

    const float shrink = pixels / renderSize;
    const float boxWidth = item.size.x * mPixelsPerUnit;
    const float width = rendered->width * shrink;
    float shift = 0;  // along the text's own x axis, from the rectangle's centre
    if (item.alignment == TextAlign::Left) shift = (width - boxWidth) * 0.5f;
    else if (item.alignment == TextAlign::Right) shift = (boxWidth - width) * 0.5f;
    const float angle = item.rotation * kDegToRad;
    PixelPoint center = ToPixels(item.center);
    center.x += shift * std::cos(angle);
    center.y -= shift * std::sin(angle);

    auto blit = [&](SDL_Texture* texture, int w, int h, Color color) {
        const SDL_FRect target{center.x - w * shrink * 0.5f, center.y - h * shrink * 0.5f, w * shrink, h * shrink};
        Modulate(texture, color);
        SDL_RenderCopyExF(mRenderer, texture, nullptr, &target, -item.rotation, nullptr, SDL_FLIP_NONE);
    };
    if (rendered->outline) blit(rendered->outline, rendered->outlineWidth, rendered->outlineHeight, item.outlineColor);
    if (item.mesh.vertices.empty()) {
        blit(rendered->fill, rendered->width, rendered->height, item.color);
        return;
    }
    // A recoloured text: the glyphs' quad takes the colour of the mesh corner nearest each of its corners.
    const float halfWidth = rendered->width * shrink * 0.5f / mPixelsPerUnit;
    const float halfHeight = rendered->height * shrink * 0.5f / mPixelsPerUnit;
    const Vec2 offset{shift / mPixelsPerUnit, 0};
    const Vec2 corners[4] = {{-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, -halfHeight}};
    const Vec2 boxCorners[4] = {{-item.size.x * 0.5f, item.size.y * 0.5f}, {item.size.x * 0.5f, item.size.y * 0.5f},
                                {item.size.x * 0.5f, -item.size.y * 0.5f}, {-item.size.x * 0.5f, -item.size.y * 0.5f}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mQuad.Clear();
    for (int i = 0; i < 4; ++i) mQuad.Add(corners[i] + offset, NearestColor(item.mesh, boxCorners[i]), uvs[i]);
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    DrawMesh(item, mQuad, rendered->fill);
}

}  // namespace engine
