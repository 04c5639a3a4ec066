#pragma once
#include <chrono>
#include <ctime>
#include <string>

// The stem a shared screenshot is named by: the game and the local time it was taken, to the second.
inline std::string SharedPictureStem() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return "orvane-match-" + std::string(text);
}
