#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Kinds of log messages, as the game's log routing distinguishes them.
enum class LogType { Error, Assert, Warning, Log, Exception };

// The engine log: every message goes to stderr (unless muted) and to each listener.
class Debug {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void LogAssertion(const std::string& message);
    static void LogException(const std::string& message);
    static void Write(LogType type, const std::string& message);

    // Adds a listener; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Lowest kind echoed to stderr; tests and the bot mute ordinary messages.
    static void SetEchoToStderr(bool errors, bool others);

    // The current call stack as text, one frame per line, skipping `skip` innermost frames.
    static std::string StackTrace(int skip = 0);
};

const char* LogTypeName(LogType type);

}  // namespace engine
