#include "engine/web/WebBackend.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/Log.h"
#include "engine/web/GlDrawer.h"
#include "engine/web/WebGlAttributes.h"

namespace engine {
namespace {

// The page's canvas, looked up once and kept under its selector's address (the back end's own string,
// which does not change), as its size is asked for several times a frame.
EM_JS(void, orvane_canvas_find, (const char* selector), {
    const found = Module['orvaneCanvases'] || (Module['orvaneCanvases'] = {});
    found[selector] = document.querySelector(UTF8ToString(selector));
});

EM_JS(void, orvane_canvas_fit, (const char* selector, int* out), {
    const canvas = Module['orvaneCanvases'][selector];
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    HEAP32[out >> 2] = width;
    HEAP32[(out >> 2) + 1] = height;
});

EM_JS(void, orvane_canvas_css_size, (const char* selector, float* out), {
    const canvas = Module['orvaneCanvases'][selector];
    HEAPF32[out >> 2] = Math.max(1, canvas.clientWidth);
    HEAPF32[(out >> 2) + 1] = Math.max(1, canvas.clientHeight);
});

// Marks the first frame on the page's performance timeline, measured from the navigation.
EM_JS(void, orvane_mark_first_frame, (), { performance.mark('orvane-first-frame'); });

EM_JS(void, orvane_clipboard, (const char* text), {
    if (navigator.clipboard) navigator.clipboard.writeText(UTF8ToString(text)).catch(() => {});
});

}  // namespace

WebBackend::WebBackend(const std::string& canvasSelector) : mSelector(canvasSelector) {
    orvane_canvas_find(mSelector.c_str());
    EmscriptenWebGLContextAttributes attributes = WebGlAttributes(2);
    mContext = emscripten_webgl_create_context(mSelector.c_str(), &attributes);
    const bool webgl2 = mContext > 0;
    if (!webgl2) {
        attributes.majorVersion = 1;
        mContext = emscripten_webgl_create_context(mSelector.c_str(), &attributes);
    }
    if (mContext <= 0) {
        mError = "the browser gives the page no WebGL";
        return;
    }
    emscripten_webgl_make_context_current(mContext);
    mDrawer = std::make_unique<GlDrawer>(webgl2);
}

WebBackend::~WebBackend() {
    mDrawer.reset();
    if (mContext > 0) emscripten_webgl_destroy_context(mContext);
}

Vec2 WebBackend::windowSize() const {
    float size[2] = {1, 1};
    orvane_canvas_css_size(mSelector.c_str(), size);
    return {size[0], size[1]};
}

void WebBackend::OutputSize(int& width, int& height) const {
    int size[2] = {0, 0};
    orvane_canvas_fit(mSelector.c_str(), size);
    width = size[0];
    height = size[1];
}

bool WebBackend::FrameWanted(double nowSeconds) const {
    if (mAnimating || mEvents.pending() || mLastFrame < 0) return true;
    return mWakeAt && nowSeconds >= *mWakeAt;
}

std::optional<double> WebBackend::IdleSeconds(double nowSeconds) const {
    // A wake nearer than this keeps the frames coming; a sleep ends a frame early, so the animation
    // frame that is due is not missed.
    constexpr double kShortest = 0.05, kEarly = 1.0 / 60;
    if (mAnimating || mEvents.pending() || mLastFrame < 0) return std::nullopt;
    if (!mWakeAt) return -1.0;
    const double left = *mWakeAt - nowSeconds;
    if (left < kShortest) return std::nullopt;
    return left - kEarly;
}

void WebBackend::PollEvents(std::vector<InputEvent>& out) { mEvents.Take(out); }

double WebBackend::FrameSeconds(const Upcoming&) {
    const double now = emscripten_get_now() / 1000.0;
    const double seconds = mLastFrame < 0 ? 1.0 / 60.0 : std::max(0.0, now - mLastFrame);
    mLastFrame = now;
    return seconds;
}

void WebBackend::Pace(bool animating, std::optional<double> wakeAfterSeconds) {
    mAnimating = animating;
    mWakeAt.reset();
    if (wakeAfterSeconds) mWakeAt = mLastFrame + *wakeAfterSeconds;
}

void WebBackend::Present() {
    if (!ok()) return;
    int width = 0, height = 0;
    OutputSize(width, height);
    if (!mDrawer->Collect(windowSize(), width, height)) return;
    mDrawer->Draw();
    if (++mDrawnFrames == 1) orvane_mark_first_frame();
}

bool WebBackend::ReadFrame(int& width, int& height, std::vector<std::uint8_t>& rgb) {
    if (!ok() || mDrawnFrames == 0) return false;
    OutputSize(width, height);
    // The drawing buffer is cleared once the page shows it: the frame is drawn again to be read.
    mDrawer->Collect(windowSize(), width, height);
    mDrawer->Draw();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    rgb.resize(static_cast<std::size_t>(width) * height * 3);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = &rgba[static_cast<std::size_t>(height - 1 - y) * width * 4];
        std::uint8_t* out = &rgb[static_cast<std::size_t>(y) * width * 3];
        for (int x = 0; x < width; ++x) {
            out[x * 3] = in[x * 4];
            out[x * 3 + 1] = in[x * 4 + 1];
            out[x * 3 + 2] = in[x * 4 + 2];
        }
    }
    return true;
}

bool WebBackend::SetClipboardText(const std::string& text) {
    orvane_clipboard(text.c_str());
    return true;
}

}  // namespace engine
