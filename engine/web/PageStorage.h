#pragma once
#include <functional>
#include <string>

namespace engine {

// A folder of the page's file system kept in the browser's IndexedDB. Mount reads it in once; each
// Persist writes every change since the last in one IndexedDB transaction, so what the browser keeps
// is always the folder as it stood at one moment: a closed tab or a reload never finds half a save.
class PageStorage {
public:
    // Mounts IndexedDB at the folder and reads what it holds; done(true) once the files are in,
    // done(false, why) when the browser has no storage for the page (blocked, private, missing).
    static void Mount(const std::string& folder, std::function<void(bool, const std::string&)> done);
    // Writes the folder's changes; a call while a write runs is done after it. failed(why) hears of a
    // write the browser refused (full, blocked); the browser then keeps what it had before.
    static void Persist();
    static void OnFailure(std::function<void(const std::string&)> failed);
    // True while a write is under way or asked for.
    static bool busy();
};

}  // namespace engine
