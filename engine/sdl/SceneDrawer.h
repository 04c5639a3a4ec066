#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/DrawList.h"
#include "engine/sdl/FrameChanges.h"
#include "engine/sdl/PictureStretch.h"
#include "engine/sdl/SettledLayer.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Draws the scene into the renderer's target: the reference canvas letterboxed into the output,
// each draw item as a picture, a plain rectangle or a text, back to front, over the settled layer.
class SceneDrawer {
public:
    // partial: the output keeps its pixels from one frame to the next (software drawing straight into
    // the window), so only the rectangles that changed are drawn again; otherwise every frame is whole.
    // keptPictures: where decoded pictures are kept for later starts (empty: none).
    SceneDrawer(SDL_Renderer* renderer, bool partial, std::filesystem::path keptPictures = {});
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Gathers the scene of the engine in charge for a window of the given logical size drawn into
    // an output of the given pixel size. False when the frame would look exactly like the last one.
    bool Collect(Vec2 windowSize, int outputWidth, int outputHeight);
    // Draws what Collect gathered: the changed rectangles (all of the output unless partial).
    void Draw();
    // The rectangles the last Draw covered.
    const std::vector<PixelRect>& drawnRects() const { return mDrawnRects; }
    // Draws the whole of the current scene into the renderer's target, whatever changed (a picture
    // of the frame), without touching what the next Collect compares with.
    void DrawWhole(Vec2 windowSize, int outputWidth, int outputHeight);
    // Makes the next Collect report the whole output as changed (the window lost its pixels).
    void Invalidate() { mChanges.Reset(); }
    // Forgets every texture (the renderer's device was reset).
    void ResetTextures();

    TextCache& texts() { return mTexts; }
    TextureCache& textures() { return mTextures; }
    bool partial() const { return mPartial; }
    // The colour of the bars beside the canvas and of canvas pixels nothing covers.
    static constexpr std::uint8_t kBarGray = 12;
    // Drawn in pieces, a picture drawn over at least 1/kStretchShare of the output is scaled straight into the
    // rectangles being drawn, kStripRows rows at a time, rather than from a scaled copy of its own.
    static constexpr int kStretchShare = 4;
    static constexpr int kStripRows = 64;

private:
    struct PixelPoint {
        float x, y;
    };
    // Where a text's textures land: the rendered text, its scale and its centre in pixels.
    struct TextPlacement {
        const TextCache::Rendered* rendered = nullptr;
        float shrink = 1;
        float shift = 0;  // along the text's own x axis, from the rectangle's centre
        PixelPoint center{};
    };

    void SetGeometry(Vec2 windowSize, int outputWidth, int outputHeight);
    PixelPoint ToPixels(Vec2 canvas) const;
    PixelRect ClipOf(const DrawItem& item) const;
    PixelRect BoundsOf(const DrawItem& item);
    // The pixels the item hides wholly: the opaque core of a plain picture; empty for anything else.
    PixelRect CoverOf(const DrawItem& item) const;
    std::uint64_t LookOf(const DrawItem& item) const;
    // Draws items [from, to) that touch the region (all of them without bounds), over a copy of the
    // settled layer or over the bars' grey. With covers (what each item hides wholly), a part of the region
    // that an item hides is drawn from that item on.
    void DrawRegion(const std::vector<DrawItem>& items, const PixelRect& region, std::size_t from, std::size_t to,
                    bool overLayer, const std::vector<PixelRect>* bounds, const std::vector<PixelRect>* covers = nullptr);
    void PaintRegion(const std::vector<DrawItem>& items, const PixelRect& region, std::size_t from, std::size_t to,
                     bool overLayer, bool overCover, const std::vector<PixelRect>* bounds);
    void DrawLayer();
    // Loads the pictures this frame shows for the first time, side by side.
    void Prefetch();
    void DrawItemClipped(const DrawItem& item, const PixelRect& region);
    void DrawMesh(const DrawItem& item, const Mesh& mesh, SDL_Texture* texture);
    void DrawImage(const DrawItem& item, const PixelRect& clip);
    // The part of the clip where the unturned picture drawn over target has pixels that are not clear.
    static PixelRect ShownIn(const TextureCache::Entry& entry, const PictureStretch::Target& target, const PixelRect& clip);
    // A large unturned picture scaled straight into the clip, strip by strip.
    void DrawStretched(const DrawItem& item, const SDL_Surface& source, const PictureStretch::Target& target,
                       const PixelRect& clip);
    void DrawRectangle(const DrawItem& item);
    // The item's rectangle as two triangles, filled with its colour or the picture tinted by it.
    void DrawRectangleOf(const DrawItem& item, SDL_Texture* texture);
    void DrawText(const DrawItem& item);
    TextPlacement PlaceText(const DrawItem& item);

    SDL_Renderer* mRenderer;
    bool mPartial;
    TextureCache mTextures;
    TextCache mTexts;
    std::vector<DrawItem> mItems;
    std::vector<std::uint64_t> mLooks;
    std::vector<PixelRect> mBounds;
    std::vector<PixelRect> mCovers;
    FrameChanges mChanges;
    SettledLayer mLayer;
    double mLastDraw = -1e9;  // seconds of the last Draw
    std::vector<PixelRect> mDrawnRects;
    Vec2 mWindow{1, 1};
    int mOutputWidth = 0, mOutputHeight = 0;
    float mPixelRatio = 1;
    float mPixelsPerUnit = 1;  // output pixels per canvas unit
    PixelRect mCanvas;         // the canvas in output pixels
    std::vector<SDL_Vertex> mVertices;  // reused for every mesh
    std::vector<TextureCache::Wanted> mWanted;
    Mesh mQuad;                          // reused for plain rectangles and texts
    PictureStretch mStretch;
    SDL_Texture* mStrip = nullptr;       // the rows a stretched picture is drawn through
    int mStripWidth = 0;
};

}  // namespace engine
