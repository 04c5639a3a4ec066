#pragma once
#include <cstdint>
#include <vector>

#include <SDL_rect.h>
#include <SDL_render.h>

#include "engine/DrawList.h"
#include "engine/sdl/TextCache.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws the scene into the renderer's target: the reference canvas letterboxed into the
// output, each draw item as a picture, a plain rectangle or a text, back to front.
class SceneDrawer {
public:
    explicit SceneDrawer(SDL_Renderer* renderer);

    // Gathers the scene of the engine in charge for a window of the given logical size drawn into
    // an output of the given pixel size. False when the frame would look exactly like the last one.
    bool Collect(Vec2 windowSize, int outputWidth, int outputHeight);
    // Draws what Collect gathered: bars, then the canvas clipped to its rectangle.
    void Draw();
    // Makes the next Collect report a change (the window lost its pixels).
    void Invalidate() { mSignature = 0; }
    // Forgets every texture (the renderer's device was reset).
    void ResetTextures();

    TextCache& texts() { return mTexts; }
    TextureCache& textures() { return mTextures; }
    // The colour of the bars beside the canvas and of canvas pixels nothing covers.
    static constexpr std::uint8_t kBarGray = 12;

private:
    struct PixelPoint {
        float x, y;
    };
    PixelPoint ToPixels(Vec2 canvas) const;
    // Sets the clip for an item; false when nothing of it can show.
    bool Clip(const DrawItem& item);
    void DrawMesh(const DrawItem& item, const Mesh& mesh, SDL_Texture* texture);
    void DrawImage(const DrawItem& item);
    void DrawRectangle(const DrawItem& item);
    void DrawText(const DrawItem& item);
    std::uint64_t Signature() const;

    SDL_Renderer* mRenderer;
    TextureCache mTextures;
    TextCache mTexts;
    std::vector<DrawItem> mItems;
    Vec2 mWindow{1, 1};
    int mOutputWidth = 0, mOutputHeight = 0;
    float mPixelRatio = 1;
    float mPixelsPerUnit = 1;  // output pixels per canvas unit
    std::uint64_t mSignature = 0;
    SDL_Rect mCanvasClip{};
    bool mClipped = false;
    std::vector<SDL_Vertex> mVertices;  // reused for every mesh
    Mesh mQuad;                          // reused for plain rectangles and texts
};

}  // namespace engine
