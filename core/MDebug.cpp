/*
 * Sends engine log messages to the screen list, the daily file and a terminal stream. Info,
 * Warning and Error only raise the message in the engine log; the listener in the shared state
 * gets it back and hands it to ProcessExceptionReport, which picks the outputs and asks the
 * limiter once. The file writer is made by the first WriteLog and taken down by Release, after
 * which the next WriteLog makes another.
 */
#include "core/MDebug.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "core/LogLimiter.h"
#include "core/LogWriter.h"
#include "core/ScreenDebug.h"
#include "engine/Application.h"

namespace {

struct MDebugState {
    std::mutex mutex;
    std::unique_ptr<LogWriter> _logWriter;
    LogLevel CurrentLogLevels = static_cast<LogLevel>(7);
    LogLevel CurrentScreenLevels = LogLevel::Error;
    LogLevel CurrentWriteLevels = LogLevel::Error;
    bool _isOpenWrite = false;
    bool _isOpenScreenDebug = true;
    std::FILE* terminal = nullptr;
    LogLimiter limiter;
    // The on-screen list lives in the scene, which only the main thread may touch.
    std::thread::id mainThread = std::this_thread::get_id();

    // The game's log routing hears the engine log for the whole run.
    engine::LogSubscription listening;

    MDebugState() {
        listening = engine::Debug::AddListener([](const std::string& message, const std::string& stackTrace, engine::LogType type) {
            MDebug::ProcessExceptionReport(message, stackTrace, type);
        });
    }
};

// The first call builds the state and records its own thread as mainThread, so it has to come from
// the main thread for the screen list to get messages.
MDebugState& Logging() {
    static MDebugState state;
    return state;
}

std::string LocalTimeStamp() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Only the part below a second is kept: 1700000000123 ms since the epoch gives 123, printed as
    // ",123".
    const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d,%03d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

LogLevel MDebug::CurrentLogLevels() { return Logging().CurrentLogLevels; }
LogLevel MDebug::CurrentScreenLevels() { return Logging().CurrentScreenLevels; }
LogLevel MDebug::CurrentWriteLevels() { return Logging().CurrentWriteLevels; }
void MDebug::SetCurrentLogLevels(LogLevel mask) { Logging().CurrentLogLevels = mask; }
void MDebug::SetCurrentScreenLevels(LogLevel mask) { Logging().CurrentScreenLevels = mask; }
void MDebug::SetCurrentWriteLevels(LogLevel mask) { Logging().CurrentWriteLevels = mask; }

void MDebug::Info(const std::string& message) {
    // Subscribes the listener before the message is raised; otherwise the first message of a run
    // would miss the routing.
    Logging();
    engine::Debug::Log(message);
}

void MDebug::Log(const std::string& message) { Info(message); }

void MDebug::Warning(const std::string& message) {
    Logging();
    engine::Debug::LogWarning(message);
}

void MDebug::Error(const std::string& message) {
    Logging();
    engine::Debug::LogError(message);
}

void MDebug::SetWriteLog(bool isOpen) { Logging()._isOpenWrite = isOpen; }
void MDebug::SetScreenDebug(bool isOpen) { Logging()._isOpenScreenDebug = isOpen; }
bool MDebug::isOpenWrite() { return Logging()._isOpenWrite; }
bool MDebug::isOpenScreenDebug() { return Logging()._isOpenScreenDebug; }
void MDebug::SetTerminalEcho(std::FILE* out) { Logging().terminal = out; }

// The pointer is borrowed: Release destroys the writer, so it must not be kept across that call.
LogWriter* MDebug::logWriter() {
    MDebugState& state = Logging();
    std::lock_guard lock(state.mutex);
    return state._logWriter.get();
}

// Neither the level nor _isOpenWrite is looked at here: ProcessExceptionReport checks both before
// calling, and a direct call writes regardless.
void MDebug::WriteLog(const std::string& message, LogLevel) {
    // Opening the file may itself log a failure, which comes back here: that line is dropped.
    thread_local bool opening = false;
    if (opening) return;
    MDebugState& state = Logging();
    const std::string line = LocalTimeStamp() + message;
    std::unique_lock lock(state.mutex);
    if (!state._logWriter) {
        lock.unlock();
        opening = true;
        auto made = std::make_unique<LogWriter>();
        opening = false;
        lock.lock();
        // The mutex was free while the writer was built, so another thread may have installed its
        // own; that one stays and this one is dropped.
        if (!state._logWriter) state._logWriter = std::move(made);
    }
    // Still under the mutex, so Release cannot take the writer away before the line is queued.
    state._logWriter->Log(line);
}

void MDebug::Release() {
    MDebugState& state = Logging();
    // Reported before the limiter is reset and before the writer is taken, so the summary lands in
    // the file being closed.
    if (const long leftOut = state.limiter.leftOut(); leftOut > 0) {
        const std::string summary = std::to_string(leftOut) + " log lines from places that kept logging were left out";
        if (state.terminal) std::fprintf(state.terminal, "[Log] %s\n", summary.c_str());
        if (state._isOpenWrite) WriteLog(" [SYS_Info]: " + summary, LogLevel::Info);
    }
    state.limiter.Reset();
    std::unique_ptr<LogWriter> writer;
    {
        std::lock_guard lock(state.mutex);
        // Taken out under the mutex but closed outside it: a thread logging meanwhile makes a new
        // writer instead of waiting for the queue to be written out.
        writer = std::move(state._logWriter);
    }
    if (writer) writer->Release();
}

std::string MDebug::GetStacksInfo() { return engine::Debug::StackTrace(2); }

LogLevel MDebug::LevelOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error: return LogLevel::Error;
        // Screen and file treat an assert as Debug, while the terminal echo goes by the engine
        // type and takes it whatever the masks say.
        case engine::LogType::Assert: return LogLevel::Debug;
        case engine::LogType::Warning: return LogLevel::Warning;
        case engine::LogType::Log: return LogLevel::Info;
        case engine::LogType::Exception: return LogLevel::Error;
    }
    return LogLevel::Debug;
}

void MDebug::ProcessExceptionReport(const std::string& message, const std::string& stackTrace, engine::LogType type) {
    MDebugState& state = Logging();
    const LogLevel level = LevelOf(type);
    const bool toScreen = LogLevelPasses(level, state.CurrentScreenLevels) && state._isOpenScreenDebug &&
                          std::this_thread::get_id() == state.mainThread && engine::Application::isPlaying;
    const bool toFile = LogLevelPasses(level, state.CurrentWriteLevels) && state._isOpenWrite && !LogWriter::OnWriterThread();
    const bool toTerminal = state.terminal && type != engine::LogType::Log && type != engine::LogType::Warning;
    if (!toScreen && !toFile && !toTerminal) return;
    // Asked once for all outputs, and only after the return above, so messages that no output
    // wants do not count against the limits.
    const std::optional<std::string> text = state.limiter.Admit(message, stackTrace);
    if (!text) return;
    if (toTerminal) std::fprintf(state.terminal, "[%s] %s\n", engine::LogTypeName(type), text->c_str());
    if (toScreen) {
        if (ScreenDebug* screen = ScreenDebug::Instance()) screen->LogInfo(*text + "\n" + stackTrace, stackTrace, type);
    }
    if (toFile) WriteLog(std::string(" [SYS_") + LogLevelName(level) + "]: " + *text + "\n" + stackTrace, level);
}
