#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Kinds of log messages, as the game's log routing distinguishes them.
enum class LogType { Error, Assert, Warning, Log, Exception };

// A log listener's place: the listener hears the log while this lives, and no longer once it goes or is reset.
class LogSubscription {
public:
    LogSubscription() = default;
    LogSubscription(LogSubscription&& other) noexcept : mId(std::exchange(other.mId, 0)) {}
    LogSubscription& operator=(LogSubscription&& other) noexcept {
        if (this != &other) {
            Reset();
            mId = std::exchange(other.mId, 0);
        }
        return *this;
    }
    LogSubscription(const LogSubscription&) = delete;
    LogSubscription& operator=(const LogSubscription&) = delete;
    ~LogSubscription() { Reset(); }

    // Stops listening now; later resets do nothing.
    void Reset();
    bool active() const { return mId != 0; }

private:
    friend class Debug;
    explicit LogSubscription(int id) : mId(id) {}
    int mId = 0;
};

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

    // Adds a listener, which hears the log for as long as the returned subscription lives.
    [[nodiscard]] static LogSubscription AddListener(Listener listener);

    // Lowest kind echoed to stderr; tests and the bot mute ordinary messages.
    static void SetEchoToStderr(bool errors, bool others);

    // The current call stack as text, one frame per line, skipping `skip` innermost frames.
    static std::string StackTrace(int skip = 0);

private:
    friend class LogSubscription;
    static void RemoveListener(int id);
};

const char* LogTypeName(LogType type);

}  // namespace engine
