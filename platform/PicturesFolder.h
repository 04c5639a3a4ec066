#pragma once
#include <filesystem>

// The user's pictures folder as the desktop names it (XDG_PICTURES_DIR, from the environment or from
// user-dirs.dirs), when it exists; otherwise the fallback.
std::filesystem::path PicturesFolder(const std::filesystem::path& fallback);
