#pragma once
#include <cstddef>

// The memory figures of this process, read from the kernel and the allocator.
struct ProcessMemory {
    std::size_t virtualBytes = 0;   // address space reserved (VmSize)
    std::size_t residentBytes = 0;  // pages actually held in memory (VmRSS)
    std::size_t heapInUse = 0;      // bytes handed out by the allocator and not freed
    std::size_t heapReserved = 0;   // bytes the allocator holds from the system

    // Reads the figures now.
    static ProcessMemory Read();
    static constexpr double kBytesPerMB = 1048576.0;
};
