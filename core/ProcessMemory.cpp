/*
 * Takes one snapshot of the process from two sources: the kernel's page counts and the C library's
 * malloc counters.
 */
#include "core/ProcessMemory.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>

ProcessMemory ProcessMemory::Read() {
    ProcessMemory memory;
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        unsigned long size = 0, resident = 0;
        // Both numbers must parse, or both stay 0 and the fallback below runs. With 4096-byte
        // pages, 1000 resident pages give 4096000 bytes.
        if (std::fscanf(statm, "%lu %lu", &size, &resident) == 2) {
            memory.virtualBytes = size * page;
            memory.residentBytes = resident * page;
        }
        std::fclose(statm);
    }
    if (memory.residentBytes == 0) {
        // Without /proc, the peak resident size is the best figure at hand.
        rusage usage{};
        // Linux reports ru_maxrss in kilobytes, hence the 1024.
        if (getrusage(RUSAGE_SELF, &usage) == 0) memory.residentBytes = static_cast<std::size_t>(usage.ru_maxrss) * 1024;
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks mapped directly with mmap are counted outside the arena, so hblkhd is added to both
    // figures.
    memory.heapInUse = heap.uordblks + heap.hblkhd;
    memory.heapReserved = heap.arena + heap.hblkhd;
    return memory;
}
