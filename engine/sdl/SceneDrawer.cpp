/*
 * Turns the scene's draw items into SDL render calls, redrawing only what changed when the output
 * keeps its pixels. Collect fixes the geometry, hashes each item and compares the hashes with the
 * frame before; Draw, which works on what Collect left in mItems, mLooks and mBounds, loads
 * pictures, refreshes the settled layer and paints each rectangle. A rectangle goes through
 * DrawRegion, which cuts out parts hidden by opaque pictures, then PaintRegion, which lays the
 * ground and paints the items in order. Measuring and drawing a text both go through PlaceText, so
 * a text's bounds match what is painted.
 */
#include "engine/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "engine/Camera.h"
#include "engine/LookHasher.h"

namespace engine {
namespace {

// Clamping comes first, since a float outside 0 to 255 does not fit the byte. Rounding is to
// nearest: 0.5 gives 127.5 and so 128.
std::uint8_t Byte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f)); }

SDL_Color ToSdl(Color color) { return {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)}; }

SDL_Rect ToSdl(const PixelRect& rect) { return {rect.x, rect.y, rect.w, rect.h}; }

// SDL keeps these factors on the texture until they are set again, so each draw sets them anew
// rather than inherit the tint of the item before.
void Modulate(SDL_Texture* texture, Color color) {
    SDL_SetTextureColorMod(texture, Byte(color.r), Byte(color.g), Byte(color.b));
    SDL_SetTextureAlphaMod(texture, Byte(color.a));
}

// Pixels beyond an item's exact outline that filtering and rounding may still touch.
constexpr int kBoundsMargin = 2;

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, bool partial, std::filesystem::path keptPictures)
    : mRenderer(renderer), mPartial(partial), mTextures(renderer, partial, std::move(keptPictures)), mTexts(renderer),
      mLayer(renderer) {}

// The strip is a raw pointer owned here. The renderer must still exist at this point, because
// destroying an SDL renderer also frees its textures.
SceneDrawer::~SceneDrawer() {
    if (mStrip) SDL_DestroyTexture(mStrip);
}

// Clearing mStrip makes the next DrawStretched create a new one. Invalidate is part of the reset,
// since a frame with unchanged items would otherwise be reported as needing no drawing.
void SceneDrawer::ResetTextures() {
    if (mStrip) SDL_DestroyTexture(mStrip);
    mStrip = nullptr;
    mStripWidth = 0;
    mTextures.Clear();
    mTexts.Clear();
    mLayer.Reset();
    Invalidate();
}

// Derives every scale used for drawing from the two sizes. A window 800 wide on an output 1600
// wide has a pixel ratio of 2, which serves both axes. The lower bound of 1 keeps a window of zero
// width from dividing by zero.
void SceneDrawer::SetGeometry(Vec2 windowSize, int outputWidth, int outputHeight) {
    mWindow = windowSize;
    mOutputWidth = outputWidth;
    mOutputHeight = outputHeight;
    mPixelRatio = float(outputWidth) / std::max(windowSize.x, 1.0f);
    mPixelsPerUnit = Camera::ScaleFor(windowSize) * mPixelRatio;
    const Camera::Viewport view = Camera::ViewportFor(mWindow);
    mCanvas = {static_cast<int>(std::lround(view.x * mPixelRatio)), static_cast<int>(std::lround(view.y * mPixelRatio)),
               static_cast<int>(std::lround(view.w * mPixelRatio)), static_cast<int>(std::lround(view.h * mPixelRatio))};
}

bool SceneDrawer::Collect(Vec2 windowSize, int outputWidth, int outputHeight) {
    // Taken before SetGeometry overwrites the members, as the comparison below needs the sizes of
    // the last frame.
    const Vec2 window = mWindow;
    const int width = mOutputWidth, height = mOutputHeight;
    SetGeometry(windowSize, outputWidth, outputHeight);
    // Another size moves every pixel.
    if (window != windowSize || width != outputWidth || height != outputHeight) {
        mChanges.Reset();
        mLayer.Reset();
    }
    mChanges.SetOutput({0, 0, outputWidth, outputHeight});
    DrawList::Collect(mItems);
    // mLooks, mBounds and later mCovers run parallel to mItems: index i means the same item in all
    // of them, so they are resized together with it.
    mLooks.resize(mItems.size());
    for (std::size_t i = 0; i < mItems.size(); ++i) mLooks[i] = LookOf(mItems[i]);
    // Compare receives functions instead of finished rectangles, so it decides which items are
    // measured. Measuring is not free: for a text, BoundsOf asks the text cache for the rendered
    // glyphs.
    mChanges.Compare(mLooks, [this](std::size_t i) { return BoundsOf(mItems[i]); },
                     [this](std::size_t i) { return CoverOf(mItems[i]); });
    mBounds.resize(mItems.size());
    for (std::size_t i = 0; i < mItems.size(); ++i) mBounds[i] = mChanges.bounds(i);
    return !mChanges.changed().empty();
}

// The comparison and the settled layer are handed these numbers in place of the items. A property
// that alters how an item is drawn has to enter the hash, or a change to it can go unnoticed.
std::uint64_t SceneDrawer::LookOf(const DrawItem& item) const {
    LookHasher hash;
    hash.AddLook(item);
    return hash.value();
}

// Goes from canvas to window coordinates, then to output pixels. The result stays fractional so
// that callers choose the rounding: ClipOf to nearest, BoundsOf outward, CoverOf inward.
SceneDrawer::PixelPoint SceneDrawer::ToPixels(Vec2 canvas) const {
    const Vec2 window = Camera::WorldToScreenPoint(canvas, mWindow);
    return {window.x * mPixelRatio, window.y * mPixelRatio};
}

PixelRect SceneDrawer::ClipOf(const DrawItem& item) const {
    // An item without a clip of its own is still held to the canvas, so it cannot spill onto the
    // bars beside it.
    if (!item.clipped) return mCanvas;
    const PixelPoint topLeft = ToPixels({item.clip.left, item.clip.top});
    const PixelPoint bottomRight = ToPixels({item.clip.right, item.clip.bottom});
    const PixelRect own{static_cast<int>(std::lround(topLeft.x)), static_cast<int>(std::lround(topLeft.y)),
                        static_cast<int>(std::lround(bottomRight.x - topLeft.x)),
                        static_cast<int>(std::lround(bottomRight.y - topLeft.y))};
    return own.Intersect(mCanvas);
}

// Turns the item's corners about its centre, takes the upright box around them in pixels and cuts
// it to the clip. The box may be too large but not too small: PaintRegion skips an item whose
// bounds miss the region.
PixelRect SceneDrawer::BoundsOf(const DrawItem& item) {
    // The item's corners in canvas units about its centre, before rotation.
    std::vector<Vec2> corners;
    float halfWidth = item.size.x * 0.5f, halfHeight = item.size.y * 0.5f;
    Vec2 offset{};
    // A text is measured by its glyphs, not by its rectangle, because the glyphs may be wider or
    // narrower than the rectangle and are shifted by the alignment.
    if (item.kind == DrawItem::Kind::Text) {
        const TextPlacement placed = PlaceText(item);
        if (!placed.rendered) return {};
        // The outline is a texture of its own size, so the larger of the two counts in each
        // direction.
        const int w = std::max(placed.rendered->width, placed.rendered->outline ? placed.rendered->outlineWidth : 0);
        const int h = std::max(placed.rendered->height, placed.rendered->outline ? placed.rendered->outlineHeight : 0);
        // Back from pixels to canvas units, as the corners pass through ToPixels below. Glyphs 200
        // pixels wide at shrink 1 and 2 pixels per unit give a half width of 50.
        halfWidth = w * placed.shrink * 0.5f / mPixelsPerUnit;
        halfHeight = h * placed.shrink * 0.5f / mPixelsPerUnit;
        offset = {placed.shift / mPixelsPerUnit, 0};
    }
    // Only an image's mesh shapes it. A text's mesh merely supplies colours, so a text keeps the
    // box worked out above.
    if (item.kind == DrawItem::Kind::Image && !item.mesh.vertices.empty()) {
        for (const UIVertex& vertex : item.mesh.vertices) corners.push_back(vertex.position);
    } else {
        for (const Vec2 corner : {Vec2{-halfWidth, -halfHeight}, Vec2{halfWidth, -halfHeight}, Vec2{halfWidth, halfHeight},
                                  Vec2{-halfWidth, halfHeight}})
            corners.push_back(corner + offset);
    }
    const float cosine = std::cos(item.rotation * kDegToRad), sine = std::sin(item.rotation * kDegToRad);
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const Vec2 corner : corners) {
        const PixelPoint p = ToPixels(item.center + Vec2{corner.x * cosine - corner.y * sine, corner.x * sine + corner.y * cosine});
        left = std::min(left, p.x);
        right = std::max(right, p.x);
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    if (corners.empty()) return {};
    // Edges round outward: a left of 10.3 and a right of 20.1 become x 10 and width 11, before the
    // margin is added.
    const PixelRect box{static_cast<int>(std::floor(left)), static_cast<int>(std::floor(top)),
                        static_cast<int>(std::ceil(right) - std::floor(left)), static_cast<int>(std::ceil(bottom) - std::floor(top))};
    return box.Grown(kBoundsMargin).Intersect(ClipOf(item));
}

// Errs on the small side, because DrawRegion leaves out everything behind a cover. A cover too
// small only costs time, while one too large would lose pixels that should show.
PixelRect SceneDrawer::CoverOf(const DrawItem& item) const {
    // Only a plain, unturned, untinted-alpha picture already loaded hides what is behind it.
    if (item.kind != DrawItem::Kind::Image || !item.sprite || !item.mesh.vertices.empty() || item.color.a < 1 ||
        std::fmod(item.rotation, 360.0f) != 0 || !item.sprite->texture || !item.sprite->texture->backendTexture)
        return {};
    const auto* entry = static_cast<const TextureCache::Entry*>(item.sprite->texture->backendTexture);
    if (entry->core.empty()) return {};
    const Vec2 half{item.size.x * 0.5f, item.size.y * 0.5f};
    // The core is given as fractions of the picture from its top left. Canvas y grows upward, so
    // the vertical fractions are subtracted from the top edge. With a centre at 0, a width of 100
    // and a core starting at 0.1, the left edge is -50 + 10 = -40.
    const PixelPoint topLeft = ToPixels({item.center.x - half.x + item.size.x * entry->core.left,
                                         item.center.y + half.y - item.size.y * entry->core.top});
    const PixelPoint bottomRight = ToPixels({item.center.x - half.x + item.size.x * entry->core.right,
                                             item.center.y + half.y - item.size.y * entry->core.bottom});
    // Whole pixels inside, less a pixel each side that filtering blends with the outside.
    const int left = static_cast<int>(std::ceil(topLeft.x)) + 1, top = static_cast<int>(std::ceil(topLeft.y)) + 1;
    // Horizontal edges at 10.2 and 50.7 become 12 and 49, a width of 37.
    const int right = static_cast<int>(std::floor(bottomRight.x)) - 1, bottom = static_cast<int>(std::floor(bottomRight.y)) - 1;
    // A core only a few pixels wide or high can vanish in the inward rounding and then hides
    // nothing.
    if (right <= left || bottom <= top) return {};
    return PixelRect{left, top, right - left, bottom - top}.Intersect(ClipOf(item));
}

// Lists the images whose texture has no backend entry yet, with the size in pixels each is drawn
// at. A texture shown by several items is listed once for each of them.
void SceneDrawer::Prefetch() {
    mWanted.clear();
    for (const DrawItem& item : mItems)
        if (item.kind == DrawItem::Kind::Image && item.sprite && item.sprite->texture && !item.sprite->texture->backendTexture)
            mWanted.push_back({item.sprite->texture, item.size.x * mPixelsPerUnit, item.size.y * mPixelsPerUnit});
    mTextures.Prefetch(mWanted);
}

void SceneDrawer::Draw() {
    Prefetch();
    // After the pictures are loaded: a picture's opaque part is known from its pixels.
    mCovers.resize(mItems.size());
    // Without partial drawing the covers stay empty, so DrawRegion finds nothing to cut out and
    // paints the output in one go.
    for (std::size_t i = 0; i < mItems.size(); ++i) mCovers[i] = mPartial ? CoverOf(mItems[i]) : PixelRect{};
    const double now = static_cast<double>(SDL_GetTicks64()) / 1000.0;
    // mLastDraw starts far in the past, so the first Draw counts as calm.
    const bool calm = now - mLastDraw >= SettledLayer::kCalmSeconds;
    mLastDraw = now;
    mLayer.Follow(mLooks, now, mOutputWidth, mOutputHeight, calm);
    // The layer must be up to date before the loop below, which copies its pixels as the ground of
    // each region.
    if (mLayer.stale()) DrawLayer();
    mDrawnRects = mPartial ? mChanges.changed() : std::vector<PixelRect>{{0, 0, mOutputWidth, mOutputHeight}};
    // With an empty layer or no texture for it, drawing starts from item 0 over grey. Otherwise
    // the first count() items are already in the layer and are not drawn again.
    const bool layered = mLayer.count() > 0 && mLayer.texture();
    for (const PixelRect& region : mDrawnRects)
        DrawRegion(mItems, region, layered ? mLayer.count() : 0, mItems.size(), layered, &mBounds, &mCovers);
    // The last item's clip is still set on the renderer and would confine whatever is drawn after
    // this.
    SDL_RenderSetClipRect(mRenderer, nullptr);
    mTextures.StopKeeping();
}

// Collects into a list of its own, leaving mItems and the arrays beside it alone. Bounds and
// covers are not passed on, because theirs are the indices of mItems, which may differ from this
// list.
void SceneDrawer::DrawWhole(Vec2 windowSize, int outputWidth, int outputHeight) {
    const Vec2 window = mWindow;
    const int width = mOutputWidth, height = mOutputHeight;
    SetGeometry(windowSize, outputWidth, outputHeight);
    std::vector<DrawItem> items;
    DrawList::Collect(items);
    DrawRegion(items, {0, 0, outputWidth, outputHeight}, 0, items.size(), false, nullptr);
    SDL_RenderSetClipRect(mRenderer, nullptr);
    // Collect detects a resize by comparing with these members, so they go back to what the last
    // Collect set.
    SetGeometry(window, width, height);
}

// Paints the first count() items over the whole output, not just the changed rectangles, since
// later frames may copy any part of the layer.
void SceneDrawer::DrawLayer() {
    // The caller's target may itself be a texture, so it is remembered and put back instead of
    // assuming the window.
    SDL_Texture* target = SDL_GetRenderTarget(mRenderer);
    SDL_SetRenderTarget(mRenderer, mLayer.texture());
    DrawRegion(mItems, {0, 0, mOutputWidth, mOutputHeight}, 0, mLayer.count(), false, nullptr);
    SDL_SetRenderTarget(mRenderer, target);
    mLayer.Drawn();
}

// Searches from the front for an item that hides enough, paints that part from the item onward and
// calls itself for the rest. Item `from` is not tried, as only the ground lies behind it: with
// from 0 and to 3, items 2 and 1 are looked at.
void SceneDrawer::DrawRegion(const std::vector<DrawItem>& items, const PixelRect& region, std::size_t from, std::size_t to,
                             bool overLayer, const std::vector<PixelRect>* bounds, const std::vector<PixelRect>* covers) {
    // The frontmost item that hides a good part of the region: nothing behind it shows there.
    if (covers)
        for (std::size_t i = to; i-- > from + 1;) {
            const PixelRect hidden = region.Intersect((*covers)[i]);
            // A cover counts from a quarter of the region on: 2500 pixels for a region of 100 by
            // 100. Smaller ones would cut the region into many pieces for little gain.
            if (hidden.area() * 4 < region.area()) continue;
            // Neither layer nor grey is needed here, since item i fills every pixel of the hidden
            // part.
            PaintRegion(items, hidden, i, to, false, true, bounds);
            // What lies above, below, left and right of the hidden part.
            const PixelRect around[4] = {{region.x, region.y, region.w, hidden.y - region.y},
                                         {region.x, hidden.y + hidden.h, region.w, region.y + region.h - hidden.y - hidden.h},
                                         {region.x, hidden.y, hidden.x - region.x, hidden.h},
                                         {hidden.x + hidden.w, hidden.y, region.x + region.w - hidden.x - hidden.w, hidden.h}};
            // The four pieces and the hidden part tile the region without overlap, so no pixel is
            // blended twice. For a region of 100 by 100 with 50 by 40 hidden at (20, 30), they are
            // 100x30 above, 100x30 below, 20x40 left and 30x40 right. Each piece is smaller than
            // the region, so the recursion ends.
            for (const PixelRect& part : around)
                if (!part.empty()) DrawRegion(items, part, from, to, overLayer, bounds, covers);
            return;
        }
    PaintRegion(items, region, from, to, overLayer, false, bounds);
}

// Lays one of three grounds, then paints the items that touch the region, back to front. The
// ground is the settled layer, plain grey, or nothing when the first item covers the region.
void SceneDrawer::PaintRegion(const std::vector<DrawItem>& items, const PixelRect& region, std::size_t from, std::size_t to,
                              bool overLayer, bool overCover, const std::vector<PixelRect>* bounds) {
    const SDL_Rect area = ToSdl(region);
    SDL_RenderSetClipRect(mRenderer, &area);
    if (overLayer) {
        // The layer is painted in output coordinates, so source and destination are the same
        // rectangle.
        SDL_RenderCopy(mRenderer, mLayer.texture(), &area, &area);
    } else if (!overCover) {
        // Without blending, the grey replaces the old pixels outright, including those left from
        // the last frame.
        SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(mRenderer, kBarGray, kBarGray, kBarGray, 255);
        SDL_RenderFillRect(mRenderer, &area);
    }
    // Plain rectangles blend with the renderer's draw mode; pictures carry their own.
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    // Items are confined to the canvas; the bars get only the ground laid above.
    const PixelRect canvas = region.Intersect(mCanvas);
    if (canvas.empty()) return;
    for (std::size_t i = from; i < to; ++i) {
        if (bounds && !(*bounds)[i].Overlaps(canvas)) continue;
        DrawItemClipped(items[i], canvas);
    }
}

void SceneDrawer::DrawItemClipped(const DrawItem& item, const PixelRect& region) {
    // SDL replaces its clip rectangle instead of narrowing it, so the item's clip and the region
    // are intersected here.
    const PixelRect clip = ClipOf(item).Intersect(region);
    if (clip.empty()) return;
    const SDL_Rect area = ToSdl(clip);
    SDL_RenderSetClipRect(mRenderer, &area);
    if (item.kind == DrawItem::Kind::Text) DrawText(item);
    else if (item.sprite) DrawImage(item, clip);
    else DrawRectangle(item);
}

// Turns and moves each vertex in canvas units, then converts it to pixels. The item's own colour
// is not applied here, so a caller that wants it must put it into the vertices, as DrawRectangleOf
// does.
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

// For a target at x 100 and 200 wide, with the shown part from 0.25 to 0.5, the edges are 150 and
// 200. One more pixel on each side makes x 149 and width 52.
PixelRect SceneDrawer::ShownIn(const TextureCache::Entry& entry, const PictureStretch::Target& target, const PixelRect& clip) {
    const TextureCache::Entry::Part& shown = entry.shown;
    // A pixel more each side, which filtering may still touch.
    const int left = static_cast<int>(std::floor(target.x + target.w * shown.left)) - 1;
    const int top = static_cast<int>(std::floor(target.y + target.h * shown.top)) - 1;
    const int right = static_cast<int>(std::ceil(target.x + target.w * shown.right)) + 1;
    const int bottom = static_cast<int>(std::ceil(target.y + target.h * shown.bottom)) + 1;
    // Without this test, the added pixels would give a wholly clear picture a small rectangle of
    // its own.
    if (shown.empty()) return {};
    return PixelRect{left, top, right - left, bottom - top}.Intersect(clip);
}

// Picks the way to draw by size, turn and mesh. The order matters: the large plain case comes
// before Fit, which would otherwise be asked for a scaled copy.
void SceneDrawer::DrawImage(const DrawItem& item, const PixelRect& clip) {
    const float width = item.size.x * mPixelsPerUnit, height = item.size.y * mPixelsPerUnit;
    if (width < 1 || height < 1) return;
    const bool turned = std::fmod(item.rotation, 360.0f) != 0;
    const PixelPoint center = ToPixels(item.center);
    const PictureStretch::Target target{center.x - width * 0.5f, center.y - height * 0.5f, width, height};
    const bool plain = !turned && item.mesh.vertices.empty();
    // On an output of 1920x1080 (2,073,600 pixels), a 1000x600 picture gives 600,000 * 4 =
    // 2,400,000 and is stretched directly, while an 800x600 one gives 1,920,000 and goes through
    // Fit. Doubles keep the products from overflowing an int.
    if (mPartial && plain && double(width) * height * kStretchShare >= double(mOutputWidth) * mOutputHeight) {
        // A copy of its own at this size would take much of the output's memory and time to make.
        const SDL_Surface* source = mTextures.Source(item.sprite->texture, width, height);
        // Read after Source has run, and used only if that returned a surface.
        const auto* entry = static_cast<const TextureCache::Entry*>(item.sprite->texture->backendTexture);
        if (source) DrawStretched(item, *source, target, ShownIn(*entry, target, clip));
        return;
    }
    SDL_Texture* texture = mTextures.Fit(item.sprite->texture, width, height);
    if (!texture) return;
    if (!item.mesh.vertices.empty()) {
        DrawMesh(item, item.mesh, texture);
        return;
    }
    if (mPartial && turned) {
        // In software a turned copy is made of the whole picture, however little of it is drawn again; two
        // triangles cost only the pixels inside the rectangle being drawn.
        DrawRectangleOf(item, texture);
        return;
    }
    if (mPartial) {
        // Clear rows and columns cost as much to blend as any.
        const auto* entry = static_cast<const TextureCache::Entry*>(item.sprite->texture->backendTexture);
        const PixelRect shown = ShownIn(*entry, target, clip);
        if (shown.empty()) return;
        const SDL_Rect area = ToSdl(shown);
        SDL_RenderSetClipRect(mRenderer, &area);
    }
    // The copy below has no vertices to carry a colour, so the item's tint goes onto the texture.
    Modulate(texture, item.color);
    const SDL_FRect frame{target.x, target.y, target.w, target.h};
    // SDL turns clockwise for a positive angle and the canvas the other way, hence the minus. With
    // no centre given, SDL turns about the middle of the frame, which is the item's centre.
    SDL_RenderCopyExF(mRenderer, texture, nullptr, &frame, -item.rotation, nullptr, SDL_FLIP_NONE);
}

// Scales the visible part of the picture through one small reusable texture, so no full scaled
// copy is held.
void SceneDrawer::DrawStretched(const DrawItem& item, const SDL_Surface& source, const PictureStretch::Target& target,
                                const PixelRect& clip) {
    const PixelRect area = PictureStretch::Covered(target).Intersect(clip);
    if (area.empty()) return;
    if (!mStrip || mStripWidth < area.w) {
        if (mStrip) SDL_DestroyTexture(mStrip);
        // At least as wide as the output, so that a slightly wider area later does not call for
        // another texture.
        mStripWidth = std::max(area.w, mOutputWidth);
        mStrip = SDL_CreateTexture(mRenderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, mStripWidth, kStripRows);
        if (!mStrip) {
            // With the width at zero and no strip, the next call tries to create it again; this
            // picture is left out for now.
            mStripWidth = 0;
            return;
        }
        SDL_SetTextureBlendMode(mStrip, SDL_BLENDMODE_BLEND);
    }
    Modulate(mStrip, item.color);
    // SDL gives the pitch in bytes, and the scaler takes it in 32-bit pixels, hence the division
    // by 4.
    const PictureStretch::Source pixels{static_cast<const std::uint32_t*>(source.pixels), source.w, source.h, source.pitch / 4};
    // An area 150 rows high is drawn as strips of 64, 64 and 22 rows.
    for (int top = area.y; top < area.y + area.h; top += kStripRows) {
        const PixelRect strip{area.x, top, area.w, std::min(kStripRows, area.y + area.h - top)};
        const SDL_Rect rows{0, 0, strip.w, strip.h};
        void* out = nullptr;
        int pitch = 0;
        // Locking waits for the strip's last copy to be drawn.
        if (SDL_LockTexture(mStrip, &rows, &out, &pitch) != 0) return;
        // Each strip is scaled against the same whole target, not against itself, so neighbouring
        // strips join without a seam.
        mStretch.Draw(pixels, target, strip, static_cast<std::uint32_t*>(out), pitch / 4);
        SDL_UnlockTexture(mStrip);
        const SDL_Rect onto = ToSdl(strip);
        SDL_RenderCopy(mRenderer, mStrip, &rows, &onto);
    }
}

void SceneDrawer::DrawRectangle(const DrawItem& item) {
    if (!item.mesh.vertices.empty()) {
        DrawMesh(item, item.mesh, nullptr);
        return;
    }
    DrawRectangleOf(item, nullptr);
}

// Builds the corners from the top left clockwise. Canvas y grows upward while v grows downward, so
// +halfHeight goes with v 0. The two triangles share the diagonal from corner 0 to corner 2, and
// DrawMesh applies the rotation.
void SceneDrawer::DrawRectangleOf(const DrawItem& item, SDL_Texture* texture) {
    mQuad.Clear();
    const float halfWidth = item.size.x * 0.5f, halfHeight = item.size.y * 0.5f;
    mQuad.Add({-halfWidth, halfHeight}, item.color, {0, 0});
    mQuad.Add({halfWidth, halfHeight}, item.color, {1, 0});
    mQuad.Add({halfWidth, -halfHeight}, item.color, {1, 1});
    mQuad.Add({-halfWidth, -halfHeight}, item.color, {0, 1});
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    DrawMesh(item, mQuad, texture);
}

// Works out size, scale and position of a text in pixels. A null `rendered` means nothing to draw,
// as with no font, a size under 2 pixels or a failed rendering, and callers must test it first.
SceneDrawer::TextPlacement SceneDrawer::PlaceText(const DrawItem& item) {
    TextPlacement placed;
    if (!item.font || item.font->file.empty() || item.fontSize <= 0) return placed;
    const float pixels = item.fontSize * item.textScale * mPixelsPerUnit;
    if (pixels < 2) return placed;
    // At rest a text renders at its exact size, so it is sharp; only scaled texts use the ladder.
    const int renderSize = std::abs(item.textScale - 1) < 0.01f ? static_cast<int>(std::lround(pixels)) : LadderSize(pixels);
    // The outline grows with the rendered size: a width of 2 at font size 20, rendered at 50,
    // becomes 5. It does not fall below 1, so a thin outline survives on small text.
    const int outline = item.outline && item.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(float(item.outlineWidth) * renderSize / item.fontSize)))
                            : 0;
    placed.rendered = mTexts.Get(*item.text, *item.font, renderSize, outline, item.alignment);
    if (!placed.rendered) return placed;
    // At rest the texture is drawn at its own size: a stretched copy lands on other pixels when only part of it
    // is drawn again.
    placed.shrink = std::abs(item.textScale - 1) < 0.01f ? 1.0f : pixels / renderSize;
    // The shift moves the text's centre so that its edge meets the box's. With a box 200 wide and
    // a text 120 wide, left alignment gives -40 and right gives 40; any other alignment keeps 0.
    const float boxWidth = item.size.x * mPixelsPerUnit;
    const float width = placed.rendered->width * placed.shrink;
    if (item.alignment == TextAlign::Left) placed.shift = (width - boxWidth) * 0.5f;
    else if (item.alignment == TextAlign::Right) placed.shift = (boxWidth - width) * 0.5f;
    // The shift follows the text's own turned axis. Pixel y grows downward, so the sine part is
    // subtracted.
    const float angle = item.rotation * kDegToRad;
    placed.center = ToPixels(item.center);
    placed.center.x += placed.shift * std::cos(angle);
    placed.center.y -= placed.shift * std::sin(angle);
    return placed;
}

void SceneDrawer::DrawText(const DrawItem& item) {
    const TextPlacement placed = PlaceText(item);
    const TextCache::Rendered* rendered = placed.rendered;
    if (!rendered) return;
    const float shrink = placed.shrink;
    // Both textures are centred on the same point, which keeps the larger outline evenly around
    // the fill.
    auto blit = [&](SDL_Texture* texture, int w, int h, Color color) {
        const SDL_FRect target{placed.center.x - w * shrink * 0.5f, placed.center.y - h * shrink * 0.5f, w * shrink,
                               h * shrink};
        Modulate(texture, color);
        SDL_RenderCopyExF(mRenderer, texture, nullptr, &target, -item.rotation, nullptr, SDL_FLIP_NONE);
    };
    // The outline goes first so that the fill lies on top of it.
    if (rendered->outline) blit(rendered->outline, rendered->outlineWidth, rendered->outlineHeight, item.outlineColor);
    if (item.mesh.vertices.empty()) {
        blit(rendered->fill, rendered->width, rendered->height, item.color);
        return;
    }
    // A recoloured text: the glyphs' quad takes the colour of the mesh corner nearest each of its corners.
    const float halfWidth = rendered->width * shrink * 0.5f / mPixelsPerUnit;
    const float halfHeight = rendered->height * shrink * 0.5f / mPixelsPerUnit;
    // Left unturned, because DrawMesh turns the quad together with this offset.
    const Vec2 offset{placed.shift / mPixelsPerUnit, 0};
    const Vec2 corners[4] = {{-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, -halfHeight}};
    // Colours are looked up at the corners of the item's rectangle, while the quad sits at the
    // corners of the glyphs, so a short text still takes the colours meant for the whole box.
    const Vec2 boxCorners[4] = {{-item.size.x * 0.5f, item.size.y * 0.5f}, {item.size.x * 0.5f, item.size.y * 0.5f},
                                {item.size.x * 0.5f, -item.size.y * 0.5f}, {-item.size.x * 0.5f, -item.size.y * 0.5f}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    mQuad.Clear();
    for (int i = 0; i < 4; ++i) mQuad.Add(corners[i] + offset, NearestColor(item.mesh, boxCorners[i]), uvs[i]);
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    DrawMesh(item, mQuad, rendered->fill);
}

}  // namespace engine
