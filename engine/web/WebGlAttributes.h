#pragma once
#include <emscripten/html5.h>

namespace engine {

// The page's WebGL context: opaque, no depth, stencil or antialiasing, straight alpha, as the desktop's
// renderer draws. The floor page it is measured against asks for the same.
inline EmscriptenWebGLContextAttributes WebGlAttributes(int majorVersion) {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.premultipliedAlpha = false;
    attributes.majorVersion = majorVersion;
    return attributes;
}

}  // namespace engine
