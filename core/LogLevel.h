#pragma once
#include <cstdint>

// Levels of the diagnostic log; a level passes a mask when (level & mask) == level.
enum class LogLevel : std::uint8_t {
    None = 0,
    Debug = 1,
    Info = 2,
    Warning = 3,
    Error = 4,
};

// Whether the level passes the mask.
inline bool LogLevelPasses(LogLevel level, LogLevel mask) {
    const auto bits = static_cast<std::uint8_t>(level);
    return (bits & static_cast<std::uint8_t>(mask)) == bits;
}

// The level's name as the log file writes it ("Error").
inline const char* LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::None: return "None";
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
    }
    return "None";
}
