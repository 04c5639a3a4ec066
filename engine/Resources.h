#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// Packaged resources addressed by a path relative to the resource folder, without extension
// ("Config/NumberLevelDataConfig", "Image/block_3"): the file is found by trying known extensions.
class ResourceFiles {
public:
    static void SetRoot(std::filesystem::path root);
    // The root and a list of its files made once, which Find looks in rather than asking the file system
    // for each extension in turn; for a tree nothing is added to while it is read (a page's packed files).
    static void SetFixedRoot(std::filesystem::path root);
    static const std::filesystem::path& Root();

    // The file behind a resource path, or nothing. Absolute paths and ".." never leave the root.
    static std::optional<std::filesystem::path> Find(const std::string& path,
                                                     const std::vector<std::string>& extensions);

    static std::optional<std::vector<std::uint8_t>> ReadBytes(const std::string& path);
    // A whole file, read in one go (a byte at a time is slow where files are in memory, as in a page).
    static std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& file);
    static std::optional<std::string> ReadText(const std::string& path);
};

}  // namespace engine
