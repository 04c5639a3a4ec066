/*
 * Turns resource paths into files below one root shared by the whole process, and reads them
 * whole. Find tries the caller's extensions in order, against the file system or, after
 * SetFixedRoot, against a list made once. ReadText builds on ReadBytes, which passes what Find
 * returns to ReadFile; a missing file comes back as nullopt through each of them.
 */
#include "engine/Resources.h"

#include <fstream>
#include <unordered_set>

namespace engine {
namespace {

std::filesystem::path& RootPath() {
    static std::filesystem::path root = "resources";
    return root;
}

// The files under a fixed root, as generic paths relative to it; empty while the root is not fixed.
std::optional<std::unordered_set<std::string>>& FixedFiles() {
    static std::optional<std::unordered_set<std::string>> files;
    return files;
}

bool IsSafeRelative(const std::filesystem::path& path) {
    // On Windows "C:x" has a root name without being absolute, and joining it to the root would
    // replace the root.
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    // Compares whole parts, so "a..b" passes while "a/../b" is refused even though it stays
    // inside.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

void ResourceFiles::SetRoot(std::filesystem::path root) {
    RootPath() = std::move(root);
    // The list describes the old root; without it Find asks the file system again.
    FixedFiles().reset();
}

void ResourceFiles::SetFixedRoot(std::filesystem::path root) {
    // Must come first: it clears the old list, and the scan below reads the new Root().
    SetRoot(std::move(root));
    auto& files = FixedFiles().emplace();
    std::error_code ec;
    // If the root cannot be opened the list stays empty but present, so every Find then fails.
    for (auto it = std::filesystem::recursive_directory_iterator(Root(), ec); !ec && it != std::filesystem::end(it); it.increment(ec)) {
        if (it->is_regular_file(ec)) files.insert(it->path().lexically_relative(Root()).generic_string());
    }
}

const std::filesystem::path& ResourceFiles::Root() { return RootPath(); }

std::optional<std::filesystem::path> ResourceFiles::Find(const std::string& path,
                                                         const std::vector<std::string>& extensions) {
    const std::filesystem::path relative(path);
    if (!IsSafeRelative(relative)) return std::nullopt;
    const std::filesystem::path base = Root() / relative;
    if (const auto& files = FixedFiles()) {
        // Listed names are normal paths with forward slashes, so "./Image//a" has to become
        // "Image/a" to match.
        const std::string key = relative.lexically_normal().generic_string();
        for (const std::string& ext : extensions) {
            if (!files->contains(key + ext)) continue;
            std::filesystem::path found = base;
            found += ext;
            return found;
        }
        return std::nullopt;
    }
    std::error_code ec;
    for (const std::string& ext : extensions) {
        std::filesystem::path candidate = base;
        // Appending keeps a dot in the name: "level.1" becomes "level.1.json", where replacing the
        // extension would lose the ".1".
        candidate += ext;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourceFiles::ReadBytes(const std::string& path) {
    auto file = Find(path, {"", ".bytes", ".json", ".txt"});
    if (!file) return std::nullopt;
    return ReadFile(*file);
}

std::optional<std::vector<std::uint8_t>> ResourceFiles::ReadFile(const std::filesystem::path& file) {
    // Opened at the end so that tellg gives the size; an empty file yields an empty vector, not
    // nullopt.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

std::optional<std::string> ResourceFiles::ReadText(const std::string& path) {
    auto bytes = ReadBytes(path);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

}  // namespace engine
