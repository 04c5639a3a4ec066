#pragma once
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

// Appends lines to the day's log file "log_yyyyMMdd.txt" in the data folder's "/log/", on a worker
// thread; writing, flushing and closing all happen under one lock shared by every writer. The day's
// file grows to at most maxBytes: the line that would pass it is replaced by one saying so.
class LogWriter {
public:
    static constexpr std::uintmax_t kMaxFileBytes = 16u << 20;

    explicit LogWriter(std::uintmax_t maxBytes = kMaxFileBytes);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    // Queues a line for the worker; it is written and flushed in the order given.
    void Log(const std::string& message);
    // Writes what is queued, then closes the file.
    void Release();

    const std::filesystem::path& logFilePath() const { return _logFilePath; }
    bool isOpen() const;
    // The file name for a date, "log_20261222.txt".
    static std::string FileNameFor(int year, int month, int day);
    // True on a writer's worker thread (its own failure reports must not be written back to the file).
    static bool OnWriterThread();

private:
    void Run();
    void WriteLine(const std::string& line);

    std::filesystem::path _logPath;
    std::filesystem::path _logFilePath;
    std::FILE* _fs = nullptr;
    static inline std::mutex _locker;
    std::uintmax_t mMaxBytes;
    std::uintmax_t mBytes = 0;
    bool mFull = false;

    std::mutex mQueueMutex;
    std::condition_variable mWake;
    std::deque<std::string> mQueue;
    bool mStopping = false;
    bool mBusy = false;
    std::condition_variable mDrained;
    std::thread _logWriter;
};
