#pragma once
#include <cstdint>
#include <vector>

#include "engine/DrawList.h"
#include "engine/web/GlTexts.h"
#include "engine/web/GlTextures.h"

namespace engine {

// Draws the scene with WebGL into the canvas's drawing buffer: the reference canvas letterboxed into
// it, each draw item as a picture, a plain rectangle or a text, back to front, in batches of triangles
// that share a texture and a clip. A frame's triangles go to the GPU in one upload, and each batch draws
// a range of them, so a frame costs the page few calls into WebGL.
class GlDrawer {
public:
    // anySizeMipmaps: the context is WebGL 2.
    explicit GlDrawer(bool anySizeMipmaps);
    ~GlDrawer();
    GlDrawer(const GlDrawer&) = delete;
    GlDrawer& operator=(const GlDrawer&) = delete;

    // Gathers the scene for a page area of windowSize CSS pixels drawn into outputWidth x outputHeight
    // device pixels; false when the frame would look exactly like the last one drawn.
    bool Collect(Vec2 windowSize, int outputWidth, int outputHeight);
    // Draws what Collect gathered, whole.
    void Draw();
    // Makes the next Collect report a change (the drawing buffer lost its pixels).
    void Invalidate() { mLastLook = 0; }

    // The colour of the bars beside the canvas, as on the desktop.
    static constexpr std::uint8_t kBarGray = 12;

private:
    struct PixelPoint {
        float x, y;
    };
    struct Clip {
        int x = 0, y = 0, w = 0, h = 0;
        bool operator==(const Clip&) const = default;
    };
    // A run of triangles with one texture and clip: vertices from first up to the next batch's first.
    struct Batch {
        unsigned texture = 0;
        Clip clip;
        int first = 0;
    };
    struct TextPlacement {
        const GlTexts::Rendered* rendered = nullptr;
        float shrink = 1;
        float shift = 0;
    };

    void SetGeometry(Vec2 windowSize, int outputWidth, int outputHeight);
    PixelPoint ToPixels(Vec2 canvas) const;
    Clip ClipOf(const DrawItem& item) const;
    void Add(const DrawItem& item);
    void DrawImage(const DrawItem& item);
    void DrawRectangle(const DrawItem& item);
    void DrawText(const DrawItem& item);
    TextPlacement PlaceText(const DrawItem& item);
    // Adds the mesh's triangles, turned about and moved to the item's centre, in the batch of the texture.
    void AddMesh(const DrawItem& item, const Mesh& mesh, unsigned texture, Vec2 offset = {});
    void Use(unsigned texture, const Clip& clip);
    void DrawBatches();
    std::uint64_t LookOf() const;

    GlTextures mTextures;
    GlTexts mTexts;
    std::vector<DrawItem> mItems;
    std::uint64_t mLastLook = 0;
    Vec2 mWindow{1, 1};
    int mOutputWidth = 0, mOutputHeight = 0;
    float mPixelRatio = 1, mPixelsPerUnit = 1;
    Clip mCanvas;
    // The frame's triangles: x, y, u, v, r, g, b, a per vertex, three vertices a triangle; and its batches.
    std::vector<float> mVertices;
    std::vector<Batch> mBatches;
    Clip mItemClip;  // the clip of the item being added
    Mesh mQuad;
    unsigned mProgram = 0, mBuffer = 0, mWhite = 0;
    int mViewportUniform = -1, mTextureUniform = -1;
};

}  // namespace engine
