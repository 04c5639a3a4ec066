#pragma once
#include <filesystem>
#include <string>

struct SDL_Surface;

namespace engine {

// PNG files to and from SDL surfaces, on libpng alone.
class PngImage {
public:
    // The file's pixels as an ARGB8888 surface (the caller frees it), or null with the reason in error.
    static SDL_Surface* Load(const std::filesystem::path& file, std::string& error);
    // Writes a surface of any format as an RGBA PNG; false with the reason in error.
    static bool Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error);
};

}  // namespace engine
