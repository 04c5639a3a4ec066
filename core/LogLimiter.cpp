/*
 * Decides whether a log message goes on and in what form, by counting messages per place under a
 * mutex. Admit hashes the stack trace with the message's leading words, raises that place's count,
 * then either drops the message or returns a shortened copy with a note on the count.
 */
#include "core/LogLimiter.h"

#include <algorithm>
#include <functional>

namespace {

// Strips trailing zeros: 1000 ends at 1 and passes, 1500 stops at 15 and fails.
bool IsPowerOfTen(long n) {
    while (n >= 10 && n % 10 == 0) n /= 10;
    return n == 1;
}

// The message's fixed words: what comes before its first number or quote, at most 32 bytes.
std::string_view Head(std::string_view message) {
    // With no digit or quote the search gives npos, which the minimum turns into 32. "Score 12"
    // and "Score 97" both give "Score ", so they share a count.
    const std::size_t end = std::min(message.find_first_of("0123456789\"'"), std::size_t{32});
    return message.substr(0, std::min(end, message.size()));
}

}  // namespace

std::optional<std::string> LogLimiter::Admit(const std::string& message, const std::string& stackTrace) {
    const std::size_t place = std::hash<std::string>{}(stackTrace) ^ (std::hash<std::string_view>{}(Head(message)) * 31);
    long lines;
    {
        std::lock_guard lock(mMutex);
        lines = ++mLinesByPlace[place];
        if (lines > kLinesPerPlace && !IsPowerOfTen(lines)) {
            ++mLeftOut;
            return std::nullopt;
        }
    }
    std::string text = Cut(message, kMaxMessageBytes);
    if (lines == kLinesPerPlace)
        text.append(" [").append(std::to_string(lines)).append(" lines from this place: from here on only its 100th, 1000th... are logged]");
    else if (lines > kLinesPerPlace)
        text.append(" [line ").append(std::to_string(lines)).append(" from this place]");
    return text;
}

long LogLimiter::leftOut() const {
    std::lock_guard lock(mMutex);
    return mLeftOut;
}

void LogLimiter::Reset() {
    std::lock_guard lock(mMutex);
    mLinesByPlace.clear();
    mLeftOut = 0;
}

std::string LogLimiter::Cut(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    // Steps back over UTF-8 continuation bytes: with a limit of 1000 and a three-byte character
    // starting at byte 999, the cut moves to 999.
    std::size_t cut = maxBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)).append("… (").append(std::to_string(text.size())).append(" bytes)");
}
