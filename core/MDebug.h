#pragma once
#include <cstdio>
#include <memory>
#include <string>

#include "core/LogLevel.h"
#include "engine/Log.h"

class LogWriter;

// Routes the engine log by level to the on-screen list and to the daily log file (and, when asked, errors
// to the terminal), each message cut to a bounded length and a place that keeps logging heard a bounded
// number of times. The routing is hooked into the engine log the first time anything of MDebug is used.
class MDebug {
public:
    static LogLevel CurrentLogLevels();
    static LogLevel CurrentScreenLevels();
    static LogLevel CurrentWriteLevels();
    static void SetCurrentLogLevels(LogLevel mask);
    static void SetCurrentScreenLevels(LogLevel mask);
    static void SetCurrentWriteLevels(LogLevel mask);

    static void Info(const std::string& message);
    static void Log(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);

    // Switches the daily log file on or off (off by default).
    static void SetWriteLog(bool isOpen);
    // Switches the on-screen list on or off (on by default).
    static void SetScreenDebug(bool isOpen);
    static bool isOpenWrite();
    static bool isOpenScreenDebug();
    // Echoes error messages to a terminal stream (null: none), through the same limits as the other outputs.
    static void SetTerminalEcho(std::FILE* out);

    // Writes one line to the log file, prefixed with the local time "yyyy-MM-dd HH:mm:ss,fff".
    static void WriteLog(const std::string& message, LogLevel level);
    // Says how many messages the limits left out, then closes the log file (a later write opens it again)
    // and starts the limits afresh.
    static void Release();
    // The current call stack, one frame per line, without the two innermost frames.
    static std::string GetStacksInfo();

    // The level an engine log kind is routed as.
    static LogLevel LevelOf(engine::LogType type);
    // The routing of one engine log message.
    static void ProcessExceptionReport(const std::string& message, const std::string& stackTrace, engine::LogType type);
    // The open log writer, or null before the first write.
    static LogWriter* logWriter();
};
