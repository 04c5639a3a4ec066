/*
 * Gathers the messages of one log type through a listener, so that a test can count whole lines or
 * search for a part of one.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

// Collects the engine log lines of one kind while it lives, and keeps every line off stderr.
class LogLines {
public:
    explicit LogLines(engine::LogType kind = engine::LogType::Error) {
        engine::Debug::SetEchoToStderr(false, false);
        mLogged = engine::Debug::AddListener([this, kind](const std::string& message, const std::string&, engine::LogType type) {
            if (type == kind) lines.push_back(message);
        });
    }
    ~LogLines() {
        engine::Debug::SetEchoToStderr(true, false);
    }
    // The listener holds this object's address, so a copy would not be the one it fills.
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int Count(const std::string& line) const {
        int count = 0;
        for (const auto& l : lines) count += l == line ? 1 : 0;
        return count;
    }
    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;

private:
    // Declared after lines and therefore destroyed before it, so the list outlives the
    // subscription that fills it.
    engine::LogSubscription mLogged;
};
