#include "engine/web/PageStorage.h"

#include <emscripten.h>

#include "engine/Log.h"

namespace engine {
namespace {

std::function<void(bool, const std::string&)>& Mounted() {
    static std::function<void(bool, const std::string&)> done;
    return done;
}

std::function<void(const std::string&)>& Failed() {
    static std::function<void(const std::string&)> failed;
    return failed;
}

EM_JS(void, orvane_storage_mount, (const char* folder), {
    const path = UTF8ToString(folder);
    const done = (ok, why) => Module['ccall']('orvane_storage_mounted', null, ['number', 'string'], [ok, why]);
    const describe = (error) => String((error && (error.message || error.name)) || error);
    Module['orvaneStorage'] = {busy: false, again: false};
    try {
        if (!window.indexedDB) throw new Error('the browser gives this page no IndexedDB');
        FS.mkdirTree(path);
        FS.mount(IDBFS, {}, path);
        FS.syncfs(true, (error) => done(error ? 0 : 1, error ? describe(error) : ""));
    } catch (error) {
        done(0, describe(error));
    }
});

EM_JS(void, orvane_storage_persist, (), {
    const storage = Module['orvaneStorage'];
    if (storage.busy) {
        storage.again = true;
        return;
    }
    const run = () => {
        storage.busy = true;
        storage.again = false;
        FS.syncfs(false, (error) => {
            storage.busy = false;
            const why = error ? String((error && (error.message || error.name)) || error) : "";
            Module['ccall']('orvane_storage_persisted', null, ['number', 'string'], [error ? 0 : 1, why]);
            if (storage.again) run();
        });
    };
    try {
        run();
    } catch (error) {
        storage.busy = false;
        Module['ccall']('orvane_storage_persisted', null, ['number', 'string'], [0, String(error)]);
    }
});

EM_JS(int, orvane_storage_busy, (), {
    const storage = Module['orvaneStorage'];
    return storage && (storage.busy || storage.again) ? 1 : 0;
});

}  // namespace

void PageStorage::Mount(const std::string& folder, std::function<void(bool, const std::string&)> done) {
    Mounted() = std::move(done);
    orvane_storage_mount(folder.c_str());
}

void PageStorage::Persist() { orvane_storage_persist(); }

void PageStorage::OnFailure(std::function<void(const std::string&)> failed) { Failed() = std::move(failed); }

bool PageStorage::busy() { return orvane_storage_busy() != 0; }

}  // namespace engine

extern "C" {
EMSCRIPTEN_KEEPALIVE void orvane_storage_mounted(int ok, const char* why) {
    if (auto done = std::move(engine::Mounted())) done(ok != 0, why);
}
EMSCRIPTEN_KEEPALIVE void orvane_storage_persisted(int ok, const char* why) {
    if (ok) return;
    engine::Debug::LogError(std::string("the browser did not keep the save: ") + why);
    if (engine::Failed()) engine::Failed()(why);
}
}
