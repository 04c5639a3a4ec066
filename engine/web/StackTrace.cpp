// The calling stack as the browser's engine tells it.
#include "engine/Log.h"

#include <emscripten.h>

#include <vector>

namespace engine {

std::string Debug::StackTrace(int skip) {
    const int flags = EM_LOG_C_STACK | EM_LOG_JS_STACK;
    const int size = emscripten_get_callstack(flags, nullptr, 0);
    if (size <= 0) return {};
    std::vector<char> text(static_cast<std::size_t>(size));
    emscripten_get_callstack(flags, text.data(), size);
    return std::string(text.data());
}

}  // namespace engine
