// The page's memory: the WebAssembly heap as the allocator sees it.
#include "core/ProcessMemory.h"

#include <emscripten/heap.h>
#include <malloc.h>

ProcessMemory ProcessMemory::Read() {
    ProcessMemory memory;
    const struct mallinfo heap = mallinfo();
    memory.virtualBytes = emscripten_get_heap_size();
    memory.residentBytes = emscripten_get_heap_size();
    memory.heapInUse = static_cast<std::size_t>(heap.uordblks);
    memory.heapReserved = static_cast<std::size_t>(heap.arena);
    return memory;
}
