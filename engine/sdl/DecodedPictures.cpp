/*
 * Stores each picture's decoded pixels in one file of their own: a fixed header, then the rows
 * with no padding. Keep and Load both ask Describe for the picture's present size and time. Keep
 * writes these into the header, and Load compares them with what it reads, so a changed picture
 * counts as not kept. KeptFile gives both the same name for the same path, and an empty folder
 * turns both off.
 */
#include "engine/sdl/DecodedPictures.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>

namespace engine {
namespace {

constexpr char kMagic[8] = {'O', 'R', 'V', 'P', 'I', 'X', '1', '\n'};

// What a kept file starts with: the picture file it stands for as it was, and the pixels' size.
struct Header {
    // Written and read as raw bytes, so this layout is the file format: a change of fields or
    // their order needs another kMagic, or older files would be misread.
    char magic[8];
    std::uint64_t fileSize;
    std::int64_t fileTime;
    std::uint32_t width, height;
    DecodedPictures::Notes notes;
};

// Fills only the magic, size and time; width, height and notes are left to Keep. False when the
// picture can't be examined, for example because it is gone.
bool Describe(const std::filesystem::path& file, Header& header) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return false;
    const auto time = std::filesystem::last_write_time(file, ec);
    if (ec) return false;
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.fileSize = size;
    // Raw ticks of the file clock, compared only for equality, so their epoch and unit don't
    // matter.
    header.fileTime = static_cast<std::int64_t>(time.time_since_epoch().count());
    return true;
}

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

std::filesystem::path DecodedPictures::KeptFile(const std::filesystem::path& file) const {
    // Named by the picture's whole path, so that pictures of one name in different folders stay apart.
    std::uint64_t hash = 1469598103934665603ull;
    for (const char c : std::filesystem::absolute(file).string()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    // 16 hex digits and ".pixels" make 23 characters, which fit with the closing zero.
    std::snprintf(name, sizeof name, "%016llx.pixels", static_cast<unsigned long long>(hash));
    return mFolder / name;
}

SDL_Surface* DecodedPictures::Load(const std::filesystem::path& file, Notes& notes) const {
    Header now{}, kept{};
    if (mFolder.empty() || !Describe(file, now)) return nullptr;
    File in(std::fopen(KeptFile(file).string().c_str(), "rb"));
    if (!in || std::fread(&kept, sizeof kept, 1, in.get()) != 1) return nullptr;
    // Checked before any pixels are allocated, so a damaged header can ask for at most 16384 x
    // 16384 x 4 bytes, 1 GiB.
    if (std::memcmp(kept.magic, kMagic, sizeof kMagic) != 0 || kept.fileSize != now.fileSize || kept.fileTime != now.fileTime ||
        kept.width == 0 || kept.height == 0 || kept.width > 16384 || kept.height > 16384)
        return nullptr;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(kept.width), static_cast<int>(kept.height), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return nullptr;
    const std::size_t row = std::size_t(kept.width) * 4;
    bool read = true;
    // Row by row, since the surface's pitch may be wider than the width x 4 bytes stored for a
    // row.
    for (int y = 0; read && y < surface->h; ++y)
        read = std::fread(static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch, row, 1, in.get()) == 1;
    if (!read) {
        SDL_FreeSurface(surface);
        return nullptr;
    }
    notes = kept.notes;
    return surface;
}

bool DecodedPictures::Keep(const std::filesystem::path& file, const SDL_Surface& pixels, const Notes& notes) const {
    Header header{};
    if (mFolder.empty() || !Describe(file, header)) return false;
    header.width = static_cast<std::uint32_t>(pixels.w);
    header.height = static_cast<std::uint32_t>(pixels.h);
    header.notes = notes;
    std::error_code ec;
    // A failure here is not checked: without the folder, the fopen below fails and Keep returns
    // false.
    std::filesystem::create_directories(mFolder, ec);
    // Written aside and moved into place, so that a reader never sees half a file.
    const std::filesystem::path target = KeptFile(file);
    // The thread's id keeps two threads that store the same picture from writing into one file.
    const std::filesystem::path aside =
        target.string() + "." + std::to_string(std::hash<std::thread::id>{}(std::this_thread::get_id())) + ".part";
    {
        File out(std::fopen(aside.string().c_str(), "wb"));
        bool written = out && std::fwrite(&header, sizeof header, 1, out.get()) == 1;
        const std::size_t row = std::size_t(pixels.w) * 4;
        for (int y = 0; written && y < pixels.h; ++y)
            written = std::fwrite(static_cast<const std::uint8_t*>(pixels.pixels) + std::size_t(y) * pixels.pitch, row, 1,
                                  out.get()) == 1;
        // Buffered bytes may fail only at the close, so its result counts too; release() keeps the
        // destructor from closing again.
        if (out && std::fclose(out.release()) != 0) written = false;
        if (!written) {
            std::filesystem::remove(aside, ec);
            return false;
        }
    }
    // Replaces a file kept earlier for the same picture.
    std::filesystem::rename(aside, target, ec);
    const bool moved = !ec;
    if (!moved) std::filesystem::remove(aside, ec);
    return moved;
}

}  // namespace engine
