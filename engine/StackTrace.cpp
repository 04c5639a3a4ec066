// The calling stack through glibc's backtrace; a back end without it compiles its own StackTrace.
#include "engine/Log.h"

#include <execinfo.h>

#include <cstdlib>
#include <mutex>
#include <unordered_map>

namespace engine {

std::string Debug::StackTrace(int skip) {
    void* frames[32];
    const int count = backtrace(frames, 32);
    // Naming a frame looks it up in the loaded libraries' symbol tables, which costs far more than
    // the walk; the names of a run's addresses never change, so each is looked up once.
    static std::mutex mutex;
    static std::unordered_map<void*, std::string> names;
    std::lock_guard lock(mutex);
    std::string text;
    for (int i = skip + 1; i < count; ++i) {
        auto [name, added] = names.try_emplace(frames[i]);
        if (added) {
            char** symbols = backtrace_symbols(&frames[i], 1);
            if (symbols) name->second = symbols[0];
            std::free(symbols);
        }
        text += name->second;
        text += '\n';
    }
    return text;
}

}  // namespace engine
