#pragma once
#include <array>
#include <filesystem>

struct SDL_Surface;

namespace engine {

// Pictures kept decoded in a folder of their own, so that a later start reads their pixels instead of
// decoding the PNG files again. A kept picture stands for its file while the file keeps its size and its
// time of change. Safe to use from several threads at once.
class DecodedPictures {
public:
    // Numbers kept beside the pixels (what the cache of textures found in them).
    using Notes = std::array<float, 8>;

    // An empty folder keeps nothing.
    explicit DecodedPictures(std::filesystem::path folder) : mFolder(std::move(folder)) {}

    // The kept ARGB8888 pixels of the file (the caller frees them) and their notes; null when none are kept,
    // or the file changed since they were.
    SDL_Surface* Load(const std::filesystem::path& file, Notes& notes) const;
    // Keeps the file's decoded ARGB8888 pixels and their notes; false when they could not be written.
    bool Keep(const std::filesystem::path& file, const SDL_Surface& pixels, const Notes& notes) const;

private:
    std::filesystem::path KeptFile(const std::filesystem::path& file) const;
    std::filesystem::path mFolder;
};

}  // namespace engine
