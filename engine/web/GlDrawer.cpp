/*
 * Turns the scene's draw items into one stream of textured, coloured triangles in device pixels,
 * drawn with a single shader. Collect must come before Draw: it sets the geometry, gathers the
 * items and hashes them, and the rest of the frame reads those results. Draw clears to the bar
 * colour and passes the items through Add in list order, filling mVertices and mBatches, which
 * DrawBatches then uploads and draws. Pictures, rectangles and texts all end in AddMesh.
 */
#include "engine/web/GlDrawer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <GLES2/gl2.h>

#include "engine/Camera.h"
#include "engine/LookHasher.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Positions arrive in device pixels from the top left, while clip space has y pointing up, hence
// the 1.0 - for y: in an 800 x 600 viewport, pixel (200, 150) becomes (-0.5, 0.5).
constexpr const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColor;
uniform vec2 uViewport;
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uViewport.x * 2.0 - 1.0, 1.0 - aPosition.y / uViewport.y * 2.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = texture2D(uTexture, vUv) * vColor; })";

// The insert in AddMesh, the attribute offsets in DrawBatches and the vertex counts in Use all
// have to agree with this.
constexpr int kFloatsPerVertex = 8;

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint done = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &done);
    if (!done) {
        char log[512] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Debug::LogError(std::string("cannot compile a shader: ") + log);
    }
    return shader;
}

}  // namespace

GlDrawer::GlDrawer(bool anySizeMipmaps) : mTextures(anySizeMipmaps) {
    mProgram = glCreateProgram();
    const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader), fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    glAttachShader(mProgram, vertex);
    glAttachShader(mProgram, fragment);
    // Locations take effect at linking, so they are bound before it; DrawBatches relies on the
    // numbers 0, 1 and 2.
    glBindAttribLocation(mProgram, 0, "aPosition");
    glBindAttribLocation(mProgram, 1, "aUv");
    glBindAttribLocation(mProgram, 2, "aColor");
    glLinkProgram(mProgram);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    mViewportUniform = glGetUniformLocation(mProgram, "uViewport");
    mTextureUniform = glGetUniformLocation(mProgram, "uTexture");
    glGenBuffers(1, &mBuffer);
    // Plain rectangles sample one white pixel, so that one shader draws everything.
    const unsigned char white[4] = {255, 255, 255, 255};
    glGenTextures(1, &mWhite);
    glBindTexture(GL_TEXTURE_2D, mWhite);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GlDrawer::~GlDrawer() {
    mTextures.Clear();
    mTexts.Clear();
    glDeleteTextures(1, &mWhite);
    glDeleteBuffers(1, &mBuffer);
    glDeleteProgram(mProgram);
}

// A window 400 CSS pixels wide drawn into 800 device pixels gives mPixelRatio 2. The ratio comes
// from the widths alone and serves both axes; the floor of 1 avoids a division by zero.
void GlDrawer::SetGeometry(Vec2 windowSize, int outputWidth, int outputHeight) {
    mWindow = windowSize;
    mOutputWidth = outputWidth;
    mOutputHeight = outputHeight;
    mPixelRatio = float(outputWidth) / std::max(windowSize.x, 1.0f);
    mPixelsPerUnit = Camera::ScaleFor(windowSize) * mPixelRatio;
    const Camera::Viewport view = Camera::ViewportFor(mWindow);
    mCanvas = {static_cast<int>(std::lround(view.x * mPixelRatio)), static_cast<int>(std::lround(view.y * mPixelRatio)),
               static_cast<int>(std::lround(view.w * mPixelRatio)), static_cast<int>(std::lround(view.h * mPixelRatio))};
}

GlDrawer::PixelPoint GlDrawer::ToPixels(Vec2 canvas) const {
    const Vec2 window = Camera::WorldToScreenPoint(canvas, mWindow);
    return {window.x * mPixelRatio, window.y * mPixelRatio};
}

// An unclipped item still gets the canvas as its clip, which keeps it off the bars. Another's
// rectangle is cut to the canvas, and one wholly outside ends with width or height 0, which Add
// skips.
GlDrawer::Clip GlDrawer::ClipOf(const DrawItem& item) const {
    if (!item.clipped) return mCanvas;
    const PixelPoint topLeft = ToPixels({item.clip.left, item.clip.top});
    const PixelPoint bottomRight = ToPixels({item.clip.right, item.clip.bottom});
    const int left = std::max(mCanvas.x, static_cast<int>(std::lround(topLeft.x)));
    const int top = std::max(mCanvas.y, static_cast<int>(std::lround(topLeft.y)));
    const int right = std::min(mCanvas.x + mCanvas.w, static_cast<int>(std::lround(bottomRight.x)));
    const int bottom = std::min(mCanvas.y + mCanvas.h, static_cast<int>(std::lround(bottomRight.y)));
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::uint64_t GlDrawer::LookOf() const {
    LookHasher hash;
    hash.Add(mWindow);
    hash.Add(mOutputWidth);
    hash.Add(mOutputHeight);
    for (const DrawItem& item : mItems) hash.AddLook(item);
    return hash.value();
}

bool GlDrawer::Collect(Vec2 windowSize, int outputWidth, int outputHeight) {
    SetGeometry(windowSize, outputWidth, outputHeight);
    DrawList::Collect(mItems);
    const std::uint64_t look = LookOf();
    if (look == mLastLook) return false;
    // The look is stored before anything is drawn, so a caller that gets true has to call Draw:
    // the same scene answers false next time.
    mLastLook = look;
    return true;
}

void GlDrawer::Draw() {
    glViewport(0, 0, mOutputWidth, mOutputHeight);
    // glClear obeys the scissor, so it is switched off here to let the gray reach the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(kBarGray / 255.0f, kBarGray / 255.0f, kBarGray / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Straight alpha, as the desktop's renderer blends: colours over, coverage added up.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(mProgram);
    glUniform2f(mViewportUniform, float(mOutputWidth), float(mOutputHeight));
    glUniform1i(mTextureUniform, 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_SCISSOR_TEST);
    mVertices.clear();
    mBatches.clear();
    for (const DrawItem& item : mItems) Add(item);
    DrawBatches();
    glDisable(GL_SCISSOR_TEST);
}

// Compares with the last batch alone, since joining an earlier one would put these triangles
// beneath whatever came between. A new batch starts at the current vertex count: 48 floats so far
// give first 6.
void GlDrawer::Use(unsigned texture, const Clip& clip) {
    if (!mBatches.empty() && mBatches.back().texture == texture && mBatches.back().clip == clip) return;
    mBatches.push_back({texture, clip, static_cast<int>(mVertices.size() / kFloatsPerVertex)});
}

void GlDrawer::DrawBatches() {
    if (mVertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, mBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mVertices.size() * sizeof(float)), mVertices.data(), GL_STREAM_DRAW);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(0));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(2 * sizeof(float)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(4 * sizeof(float)));
    const int total = static_cast<int>(mVertices.size() / kFloatsPerVertex);
    const Batch* last = nullptr;
    for (std::size_t i = 0; i < mBatches.size(); ++i) {
        const Batch& batch = mBatches[i];
        // A batch ends where the next begins, the last one at the total: firsts 0, 6 and 18 with
        // 24 vertices draw 6, 12 and 6.
        const int end = i + 1 < mBatches.size() ? mBatches[i + 1].first : total;
        if (end == batch.first) continue;
        // With last null, the first batch sets both scissor and texture, whatever was bound while
        // the items were added. glScissor counts y from the bottom: in a buffer 600 high, a clip
        // at y 50 and 100 high starts at 600 - 150 = 450.
        if (!last || !(last->clip == batch.clip))
            glScissor(batch.clip.x, mOutputHeight - (batch.clip.y + batch.clip.h), batch.clip.w, batch.clip.h);
        if (!last || last->texture != batch.texture) glBindTexture(GL_TEXTURE_2D, batch.texture);
        glDrawArrays(GL_TRIANGLES, batch.first, end - batch.first);
        last = &batch;
    }
}

void GlDrawer::Add(const DrawItem& item) {
    const Clip clip = ClipOf(item);
    if (clip.w <= 0 || clip.h <= 0) return;
    mItemClip = clip;
    if (item.kind == DrawItem::Kind::Text) DrawText(item);
    else if (item.sprite) DrawImage(item);
    else DrawRectangle(item);
}

// Writes out a full vertex per usable index, as the frame is drawn without an index buffer: a
// quad's 4 corners become 6 vertices. Texture 0 means the white pixel, sampled at its middle
// whatever uvs the mesh has.
void GlDrawer::AddMesh(const DrawItem& item, const Mesh& mesh, unsigned texture, Vec2 offset) {
    Use(texture ? texture : mWhite, mItemClip);
    const float cosine = std::cos(item.rotation * kDegToRad), sine = std::sin(item.rotation * kDegToRad);
    for (const int index : mesh.indices) {
        if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) continue;
        const UIVertex& vertex = mesh.vertices[static_cast<std::size_t>(index)];
        // The offset is added before turning, so a text's alignment shift turns with its box.
        const Vec2 local = vertex.position + offset;
        const Vec2 turned{local.x * cosine - local.y * sine, local.x * sine + local.y * cosine};
        const PixelPoint pixel = ToPixels(item.center + turned);
        const Vec2 uv = texture ? Vec2{Clamp01(vertex.uv.x), Clamp01(vertex.uv.y)} : Vec2{0.5f, 0.5f};
        mVertices.insert(mVertices.end(), {pixel.x, pixel.y, uv.x, uv.y, Clamp01(vertex.color.r), Clamp01(vertex.color.g),
                                     Clamp01(vertex.color.b), Clamp01(vertex.color.a)});
    }
}

void GlDrawer::DrawImage(const DrawItem& item) {
    if (item.size.x * mPixelsPerUnit < 1 || item.size.y * mPixelsPerUnit < 1) return;
    const unsigned texture = mTextures.Get(item.sprite->texture);
    // AddMesh would paint texture 0 as a plain rectangle, so a picture that did not load has to
    // stop here.
    if (!texture) return;
    if (!item.mesh.vertices.empty()) {
        AddMesh(item, item.mesh, texture);
        return;
    }
    const float halfWidth = item.size.x * 0.5f, halfHeight = item.size.y * 0.5f;
    mQuad.Clear();
    // Corners run clockwise from the top left. Canvas y points up, while v 0 is the first row
    // uploaded, the picture's top, so +halfHeight goes with v 0.
    mQuad.Add({-halfWidth, halfHeight}, item.color, {0, 0});
    mQuad.Add({halfWidth, halfHeight}, item.color, {1, 0});
    mQuad.Add({halfWidth, -halfHeight}, item.color, {1, 1});
    mQuad.Add({-halfWidth, -halfHeight}, item.color, {0, 1});
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    AddMesh(item, mQuad, texture);
}

void GlDrawer::DrawRectangle(const DrawItem& item) {
    if (!item.mesh.vertices.empty()) {
        AddMesh(item, item.mesh, 0);
        return;
    }
    const float halfWidth = item.size.x * 0.5f, halfHeight = item.size.y * 0.5f;
    mQuad.Clear();
    mQuad.Add({-halfWidth, halfHeight}, item.color, {0, 0});
    mQuad.Add({halfWidth, halfHeight}, item.color, {1, 0});
    mQuad.Add({halfWidth, -halfHeight}, item.color, {1, 1});
    mQuad.Add({-halfWidth, -halfHeight}, item.color, {0, 1});
    mQuad.indices = {0, 1, 2, 0, 2, 3};
    AddMesh(item, mQuad, 0);
}

// Finds or renders the text's textures and fits them to the item. A null rendered tells DrawText
// to draw nothing: no font, no size, under 2 pixels high, or a font that cannot be read.
GlDrawer::TextPlacement GlDrawer::PlaceText(const DrawItem& item) {
    TextPlacement placed;
    if (!item.font || item.font->file.empty() || item.fontSize <= 0) return placed;
    const float pixels = item.fontSize * item.textScale * mPixelsPerUnit;
    if (pixels < 2) return placed;
    // At rest a text renders at its exact size, so it is sharp; only scaled texts use the ladder.
    const int renderSize = std::abs(item.textScale - 1) < 0.01f ? static_cast<int>(std::lround(pixels)) : LadderSize(pixels);
    // The outline scales with the glyphs: width 2 at font size 20, rendered at 60, gives 6 pixels.
    // A thin one keeps 1 pixel instead of rounding away.
    const int outline = item.outline && item.outlineWidth > 0
                            ? std::max(1, static_cast<int>(std::lround(float(item.outlineWidth) * renderSize / item.fontSize)))
                            : 0;
    placed.rendered = mTexts.Get(*item.text, *item.font, renderSize, outline, item.alignment);
    if (!placed.rendered) return placed;
    // Makes up for the gap between the size wanted and the size rendered: 45 wanted from 50
    // rendered is drawn at 0.9.
    placed.shrink = pixels / renderSize;
    // The quad is centred on the item, so centred text needs no shift. Left-aligned, a text 120
    // pixels wide in a box of 200 moves by (120 - 200) / 2 = -40, taking its left edge from -60 to
    // the box's -100.
    const float boxWidth = item.size.x * mPixelsPerUnit;
    const float width = placed.rendered->width * placed.shrink;
    if (item.alignment == TextAlign::Left) placed.shift = (width - boxWidth) * 0.5f;
    else if (item.alignment == TextAlign::Right) placed.shift = (boxWidth - width) * 0.5f;
    return placed;
}

void GlDrawer::DrawText(const DrawItem& item) {
    const TextPlacement placed = PlaceText(item);
    const GlTexts::Rendered* rendered = placed.rendered;
    if (!rendered) return;
    const Vec2 offset{placed.shift / mPixelsPerUnit, 0};
    // Half a bitmap pixel in canvas units, so that a bitmap's width times this is half the quad's
    // width.
    const float toUnits = placed.shrink * 0.5f / mPixelsPerUnit;
    // Builds into the shared mQuad, so AddMesh has to take one quad before the next is built.
    auto quad = [&](int w, int h, auto colorAt) {
        const float halfWidth = w * toUnits, halfHeight = h * toUnits;
        const Vec2 corners[4] = {{-halfWidth, halfHeight}, {halfWidth, halfHeight}, {halfWidth, -halfHeight}, {-halfWidth, -halfHeight}};
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        mQuad.Clear();
        for (int i = 0; i < 4; ++i) mQuad.Add(corners[i], colorAt(i), uvs[i]);
        mQuad.indices = {0, 1, 2, 0, 2, 3};
    };
    // The ring goes first so that the glyphs blend over it; the shared offset and scale keep the
    // two aligned.
    if (rendered->outline) {
        quad(rendered->outlineWidth, rendered->outlineHeight, [&](int) { return item.outlineColor; });
        AddMesh(item, mQuad, rendered->outline, offset);
    }
    // A recoloured text: each corner of the glyphs' quad takes the colour of the mesh corner nearest it.
    const Vec2 boxCorners[4] = {{-item.size.x * 0.5f, item.size.y * 0.5f}, {item.size.x * 0.5f, item.size.y * 0.5f},
                                {item.size.x * 0.5f, -item.size.y * 0.5f}, {-item.size.x * 0.5f, -item.size.y * 0.5f}};
    quad(rendered->width, rendered->height,
         [&](int i) { return item.mesh.vertices.empty() ? item.color : NearestColor(item.mesh, boxCorners[i]); });
    AddMesh(item, mQuad, rendered->fill, offset);
}

}  // namespace engine
