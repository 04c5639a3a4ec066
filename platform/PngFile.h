#pragma once
#include <filesystem>

struct ScreenPicture;

// Writes the picture as a PNG file; false (with the reason logged) when it cannot.
bool WritePng(const ScreenPicture& picture, const std::filesystem::path& file);
