#pragma once
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

// Keeps a flood of log messages from swamping the log's outputs: each message is cut to a bounded
// length, and a place in the code that keeps logging is heard a bounded number of times.
class LogLimiter {
public:
    // Longest message passed on whole; a longer one is cut and says how long it was.
    static constexpr std::size_t kMaxMessageBytes = 1000;
    // Messages passed on from one place; after that only its 100th, 1000th, 10000th... are.
    static constexpr long kLinesPerPlace = 50;

    // The text to pass on for a message, or nothing when it is left out. Its place is its stack trace
    // with the message's fixed words (those before its first number or quote, at most 32 bytes).
    std::optional<std::string> Admit(const std::string& message, const std::string& stackTrace);
    // Messages left out so far.
    long leftOut() const;
    // Forgets every place and count: a new log session.
    void Reset();
    // The text cut to at most maxBytes (at a character boundary), followed by its full length when cut.
    static std::string Cut(std::string_view text, std::size_t maxBytes);

private:
    mutable std::mutex mMutex;
    std::unordered_map<std::size_t, long> mLinesByPlace;
    long mLeftOut = 0;
};
