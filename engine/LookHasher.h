#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

struct DrawItem;

// FNV-1a over the bytes of plain values: a drawer compares two frames' hashes to tell that nothing changed
// in how they look.
class LookHasher {
public:
    template <typename T>
    void Add(const T& value) {
        AddBytes(&value, sizeof(T));
    }
    void AddBytes(const void* data, std::size_t size);
    // Adds everything that decides how an item looks: its place, size, turn, colour, clip, mesh, and its
    // picture or its text with the text's font, size, alignment and outline.
    void AddLook(const DrawItem& item);
    std::uint64_t value() const { return mHash ? mHash : 1; }

private:
    std::uint64_t mHash = 14695981039346656037ull;
};

}  // namespace engine
