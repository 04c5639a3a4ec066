/*
 * Replays how a .NET Dictionary grows as entries are added, to find the bucket count that belongs
 * in the file.
 */
#include "tools/tablekit/TableWriter.h"

namespace {

bool IsPrime(std::int64_t candidate) {
    if (candidate < 2) return false;
    for (std::int64_t divisor = 2; divisor * divisor <= candidate; ++divisor)
        if (candidate % divisor == 0) return false;
    return true;
}

// The smallest size of the runtime's prime table (or, past it, the smallest odd prime) at least `min`.
std::int32_t GetPrime(std::int32_t min) {
    static constexpr std::int32_t kPrimes[] = {3,    7,    11,   17,   23,   29,   37,   47,   59,   71,   89,
                                               107,  131,  163,  197,  239,  293,  353,  431,  521,  631,  761,
                                               919,  1103, 1327, 1597, 1931, 2333, 2801, 3371, 4049, 4861, 5839};
    for (std::int32_t prime : kPrimes)
        if (prime >= min) return prime;
    // Setting the lowest bit starts the search on an odd number, and steps of two keep it there.
    for (std::int32_t candidate = min | 1;; candidate += 2)
        if (IsPrime(candidate)) return candidate;
}

}  // namespace

std::int32_t TableWriter::HashSize(std::int32_t count) {
    if (count == 0) return 0;
    std::int32_t size = GetPrime(0);
    // Growth happens only when an entry meets a full table: 3 entries stay at size 3, the fourth
    // asks for at least 6 and gets 7, and the eighth asks for 14 and gets 17.
    for (std::int32_t filled = 0; filled < count; ++filled)
        if (filled == size) size = GetPrime(2 * filled);
    return size;
}
