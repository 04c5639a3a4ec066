/*
 * Picks a folder by trying the environment variable first, then the desktop's user-dirs.dirs file,
 * then the caller's fallback. The first two must pass Usable, which wants an absolute path to an
 * existing directory other than home; the fallback is returned unchecked.
 */
#include "platform/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// A folder that exists and is not the home folder itself (which user-dirs.dirs uses for "none").
std::optional<std::filesystem::path> Usable(const std::filesystem::path& folder) {
    std::error_code ec;
    if (folder.empty() || !folder.is_absolute() || !std::filesystem::is_directory(folder, ec)) return std::nullopt;
    const std::string home = Environment("HOME");
    // equivalent compares the directories themselves, so a link to home is turned down as well.
    if (!home.empty() && std::filesystem::equivalent(folder, home, ec)) return std::nullopt;
    return folder;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures".
std::optional<std::filesystem::path> FromUserDirs() {
    const std::string configHome = Environment("XDG_CONFIG_HOME");
    const std::string home = Environment("HOME");
    const std::filesystem::path config = !configHome.empty() ? std::filesystem::path(configHome)
                                         : !home.empty()     ? std::filesystem::path(home) / ".config"
                                                             : std::filesystem::path();
    if (config.empty()) return std::nullopt;
    std::ifstream in(config / "user-dirs.dirs");
    const std::string key = "XDG_PICTURES_DIR=\"";
    for (std::string line; std::getline(in, line);) {
        // The size test stops a line that is only the key: its last quote is the opening one, and
        // the length below would wrap around.
        if (line.rfind(key, 0) != 0 || line.size() < key.size() + 1 || line.back() != '"') continue;
        std::string value = line.substr(key.size(), line.size() - key.size() - 1);
        // With HOME at /home/user, the value $HOME/Pictures becomes /home/user/Pictures.
        if (value.rfind("$HOME", 0) == 0) value = home + value.substr(5);
        return Usable(value);
    }
    return std::nullopt;
}

}  // namespace

std::filesystem::path PicturesFolder(const std::filesystem::path& fallback) {
    if (auto folder = Usable(Environment("XDG_PICTURES_DIR"))) return *folder;
    if (auto folder = FromUserDirs()) return *folder;
    return fallback;
}
