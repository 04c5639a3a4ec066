/*
 * Moves pixels between PNG files and SDL surfaces through libpng's simplified png_image interface,
 * with no state kept between calls. Both directions go through a fixed 32-bit layout, and each
 * exit releases what was acquired up to there.
 */
#include "engine/sdl/PngImage.h"

#include <png.h>

#include <SDL.h>

namespace engine {

SDL_Surface* PngImage::Load(const std::filesystem::path& file, std::string& error) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, which gives the size for the surface; on failure libpng has already
    // released its own state.
    if (!png_image_begin_read_from_file(&image, file.string().c_str())) {
        error = image.message;
        return nullptr;
    }
    // Each pixel one 32-bit word, alpha on top: the order the software renderer draws from.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(image.width), static_cast<int>(image.height),
                                                          32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = SDL_GetError();
        // The read was begun but will not be finished, so libpng's state must be freed here.
        png_image_free(&image);
        return nullptr;
    }
    // Finishing frees libpng's state whether it succeeds or not, which leaves only the surface to
    // release on failure. Passing the surface's pitch keeps any row padding intact.
    if (!png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr)) {
        error = image.message;
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return surface;
}

bool PngImage::Save(SDL_Surface* surface, const std::filesystem::path& file, std::string& error) {
    // RGBA32 means the bytes R, G, B, A in memory on either endianness, matching PNG_FORMAT_RGBA
    // below. The conversion makes a new surface, so the caller's stays as it was.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = SDL_GetError();
        return false;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(rgba->w);
    image.height = static_cast<png_uint_32>(rgba->h);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, file.string().c_str(), 0, rgba->pixels, rgba->pitch, nullptr) != 0;
    if (!written) error = image.message;
    png_image_free(&image);
    SDL_FreeSurface(rgba);
    return written;
}

}  // namespace engine
