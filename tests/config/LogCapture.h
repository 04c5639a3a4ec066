#pragma once
#include <string>
#include <vector>

#include "engine/Log.h"

// Collects the error lines logged while it lives, and keeps them off stderr.
class LogCapture {
public:
    LogCapture() {
        engine::Debug::SetEchoToStderr(false, false);
        mLogged = engine::Debug::AddListener([this](const std::string& message, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(message);
        });
    }
    ~LogCapture() {
        engine::Debug::SetEchoToStderr(true, true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> errors;

private:
    engine::LogSubscription mLogged;
};
