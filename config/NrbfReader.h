#pragma once
#include <cstddef>
#include <cstdint>
#include <span>

#include "config/NrbfDocument.h"

namespace nrbf {

// Reads an MS-NRBF stream into a Document. Every count in the stream is checked against the bytes still
// unread before anything is allocated for it, nesting is capped, and any fault stops the read with a
// FormatError that names its byte offset: a truncated, corrupt or hostile file never crashes or hangs it.
class Reader {
public:
    // Deepest nesting of records defined inside other records.
    static constexpr int kMaxDepth = 64;
    // Most member values and array items one stream may hold; only runs of nulls can come near it.
    static constexpr std::size_t kMaxValues = std::size_t{1} << 20;

    // Reads one whole object graph and resolves its references, forward ones included.
    static Document Parse(std::span<const std::uint8_t> bytes);
};

}  // namespace nrbf
