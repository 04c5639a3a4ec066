// The floor the page is measured against: an empty WebGL canvas on the game's page, with the game's
// context attributes, cleared and presented on every animation frame. It marks its first present on the
// page's timeline as the game marks its first frame of the board, and starts as the game's page expects.
#include <GLES2/gl2.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include "engine/web/WebGlAttributes.h"

namespace {

EM_JS(void, floor_started, (int status), {
    performance.mark('orvane-board-frame');
    if (Module['onGameStarted']) Module['onGameStarted'](status);
});

// The canvas's drawing buffer follows its CSS size at the device's pixel ratio, as the game's does.
EM_JS(void, floor_fit_canvas, (), {
    const canvas = Module['canvas'];
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.round(canvas.clientWidth * ratio));
    const height = Math.max(1, Math.round(canvas.clientHeight * ratio));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
});

bool gStarted = false;

EM_BOOL Frame(double, void*) {
    floor_fit_canvas();
    glClearColor(0.05f, 0.05f, 0.05f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!gStarted) {
        gStarted = true;
        floor_started(0);
    }
    return EM_TRUE;
}

}  // namespace

int main() {
    const EmscriptenWebGLContextAttributes attributes = engine::WebGlAttributes(2);
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context("#canvas", &attributes);
    if (context <= 0) {
        floor_started(1);
        return 1;
    }
    emscripten_webgl_make_context_current(context);
    emscripten_request_animation_frame_loop(Frame, nullptr);
    return 0;
}
