#include "engine/sdl/SceneDrawer.h"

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

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer) : mRenderer(renderer), mTextures(renderer), mTexts(renderer) {}

void SceneDrawer::ResetTextures() {
    mTextures.Clear();
    mTexts.Clear();
    Invalidate();
}

bool SceneDrawer::Collect(int outputWidth, int outputHeight, float pixelRatio) {
    mOutputWidth = outputWidth;
    mOutputHeight = outputHeight;
    mPixelRatio = pixelRatio;
    mPixelsPerUnit = Camera::scale() * pixelRatio;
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
    hash.Add(Camera::windowSize());
    for (const DrawItem& item : mItems) {
        hash.Add(item.kind);
        hash.Add(item.center);
        hash.Add(item.size);
        hash.Add(item.rotation);
        hash.Add(item.color);
        if (item.kind == DrawItem::Kind::Image) {
            hash.Add(item.sprite ? item.sprite->texture.get() : nullptr);
            hash.Add(item.fillAmount);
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
    const Vec2 window = Camera::WorldToScreenPoint(canvas);
    return {window.x * mPixelRatio, window.y * mPixelRatio};
}

void SceneDrawer::Draw() {
    SDL_SetRenderDrawColor(mRenderer, kBarGray, kBarGray, kBarGray, 255);
    SDL_RenderClear(mRenderer);
    // Plain rectangles blend with the renderer's draw mode; pictures carry their own.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    const Camera::Viewport view = Camera::viewport();
    const SDL_Rect clip{static_cast<int>(std::lround(view.x * mPixelRatio)), static_cast<int>(std::lround(view.y * mPixelRatio)),
                        static_cast<int>(std::lround(view.w * mPixelRatio)), static_cast<int>(std::lround(view.h * mPixelRatio))};
    SDL_RenderSetClipRect(mRenderer, &clip);
    for (const DrawItem& item : mItems) {
        if (item.kind == DrawItem::Kind::Text) DrawText(item);
        else if (item.sprite) DrawImage(item);
        else DrawRectangle(item);
    }
    SDL_RenderSetClipRect(mRenderer, nullptr);
}

void SceneDrawer::DrawImage(const DrawItem& item) {
    const TextureCache::Entry* entry = mTextures.Get(item.sprite->texture);
    const float fill = Clamp01(item.fillAmount);
    const float width = item.size.x * mPixelsPerUnit, height = item.size.y * mPixelsPerUnit;
    const TextureCache::Entry::Level* level = entry ? entry->Pick(width, height) : nullptr;
    if (!level || fill <= 0) return;
    Modulate(level->texture, item.color);
    const PixelPoint center = ToPixels(item.center);
    // A partial fill keeps the left part of the picture and turns about the whole rectangle's centre.
    const SDL_Rect source{0, 0, std::max(1, static_cast<int>(std::lround(level->width * fill))), level->height};
    const SDL_FRect target{center.x - width * 0.5f, center.y - height * 0.5f, width * fill, height};
    const SDL_FPoint pivot{width * 0.5f, height * 0.5f};
    SDL_RenderCopyExF(mRenderer, level->texture, &source, &target, -item.rotation, &pivot, SDL_FLIP_NONE);
}

void SceneDrawer::DrawRectangle(const DrawItem& item) {
    const float fill = Clamp01(item.fillAmount);
    if (fill <= 0) return;
    const float left = -item.size.x * 0.5f, right = left + item.size.x * fill;
    const float bottom = -item.size.y * 0.5f, top = item.size.y * 0.5f;
    const float cosine = std::cos(item.rotation * kDegToRad), sine = std::sin(item.rotation * kDegToRad);
    const SDL_Color color = ToSdl(item.color);
    SDL_Vertex corners[4];
    const Vec2 local[4] = {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 turned{local[i].x * cosine - local[i].y * sine, local[i].x * sine + local[i].y * cosine};
        const PixelPoint pixel = ToPixels(item.center + turned);
        corners[i] = {{pixel.x, pixel.y}, color, {0, 0}};
    }
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(mRenderer, nullptr, corners, 4, triangles, 6);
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
    blit(rendered->fill, rendered->width, rendered->height, item.color);
}

}  // namespace engine
