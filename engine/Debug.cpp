/*
 * Sends log messages to the registered listeners and, where the echo is on, to stderr, with one
 * process-wide state behind a mutex. The level functions all end in Write, which takes what it
 * needs under the lock and does its output afterwards. AddListener hands out a subscription
 * holding the listener's id, and resetting that subscription removes the listener.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Debug::Listener>> listeners;
    int nextId = 1;
    bool echoErrors = true;
    bool echoOthers = true;
};

// Never destroyed: a subscription may end after the statics at process exit.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Picks the echo switch: Error, Exception and Assert follow echoErrors, while the other types
// follow echoOthers.
bool IsErrorKind(LogType type) {
    return type == LogType::Error || type == LogType::Exception || type == LogType::Assert;
}

}  // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error: return "Error";
        case LogType::Assert: return "Assert";
        case LogType::Warning: return "Warning";
        case LogType::Log: return "Log";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::Log(const std::string& message) { Write(LogType::Log, message); }
void Debug::LogWarning(const std::string& message) { Write(LogType::Warning, message); }
void Debug::LogError(const std::string& message) { Write(LogType::Error, message); }
void Debug::LogAssertion(const std::string& message) { Write(LogType::Assert, message); }
void Debug::LogException(const std::string& message) { Write(LogType::Exception, message); }

void Debug::Write(LogType type, const std::string& message) {
    LogState& state = State();
    std::vector<Listener> listeners;
    bool echo;
    {
        std::lock_guard lock(state.mutex);
        echo = IsErrorKind(type) ? state.echoErrors : state.echoOthers;
        // Copies the listeners so that they run without the lock; one that logs or subscribes
        // would otherwise lock the same mutex twice.
        for (auto& [id, listener] : state.listeners) listeners.push_back(listener);
    }
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
    if (listeners.empty()) return;
    // Listeners get the stack only when someone listens: walking it is not free.
    const std::string stack = StackTrace(2);
    for (auto& listener : listeners) listener(message, stack, type);
}

LogSubscription Debug::AddListener(Listener listener) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.listeners.emplace_back(state.nextId, std::move(listener));
    // Ids start at 1, which leaves 0 free to mean an empty subscription.
    return LogSubscription(state.nextId++);
}

void LogSubscription::Reset() {
    // The id is zeroed before the removal, so a second Reset does nothing.
    if (const int id = std::exchange(mId, 0)) Debug::RemoveListener(id);
}

void Debug::RemoveListener(int id) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Debug::SetEchoToStderr(bool errors, bool others) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.echoErrors = errors;
    state.echoOthers = others;
}

}  // namespace engine
