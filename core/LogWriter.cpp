/*
 * Appends log lines to a daily file from a worker thread, so callers of Log only queue a message.
 * The worker takes lines out in order and writes them until the file reaches its size limit.
 * mQueueMutex guards the queue and its flags, _locker the file and its byte count. The file is
 * chosen once, by the local date at construction.
 */
#include "core/LogWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "engine/Application.h"
#include "engine/Log.h"

namespace {
// Set on the worker, so a failure it reports to the engine log is not routed back into the file.
thread_local bool gOnWriterThread = false;
}  // namespace

bool LogWriter::OnWriterThread() { return gOnWriterThread; }

std::string LogWriter::FileNameFor(int year, int month, int day) {
    char name[32];
    std::snprintf(name, sizeof name, "log_%04d%02d%02d.txt", year, month, day);
    return name;
}

LogWriter::LogWriter(std::uintmax_t maxBytes) : mMaxBytes(maxBytes) {
    _logPath = engine::Application::persistentDataPath() / "log";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    _logFilePath = _logPath / FileNameFor(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::error_code ec;
    std::filesystem::create_directories(_logPath, ec);
    {
        std::lock_guard lock(_locker);
        _fs = std::fopen(_logFilePath.c_str(), "a");
        // Counts what earlier runs wrote today, so the limit holds for the file and not for one
        // run.
        if (_fs && std::fseek(_fs, 0, SEEK_END) == 0) mBytes = static_cast<std::uintmax_t>(std::max(0L, std::ftell(_fs)));
        // A file filled earlier today said so when it filled.
        mFull = mBytes >= mMaxBytes;
    }
    if (!_fs) engine::Debug::LogError("LogWriter: cannot open " + _logFilePath.string() + ": " + std::strerror(errno));
    _logWriter = std::thread([this] { Run(); });
}

LogWriter::~LogWriter() {
    // Drains the queue and closes the file before the worker is told to stop.
    Release();
    {
        std::lock_guard lock(mQueueMutex);
        mStopping = true;
    }
    mWake.notify_all();
    if (_logWriter.joinable()) _logWriter.join();
}

bool LogWriter::isOpen() const {
    std::lock_guard lock(_locker);
    return _fs != nullptr;
}

void LogWriter::Log(const std::string& message) {
    {
        std::lock_guard lock(mQueueMutex);
        mQueue.push_back(message);
    }
    mWake.notify_one();
}

void LogWriter::Run() {
    gOnWriterThread = true;
    std::unique_lock lock(mQueueMutex);
    for (;;) {
        mWake.wait(lock, [this] { return mStopping || !mQueue.empty(); });
        // An empty queue here means stopping; lines still queued at that point are taken out
        // first.
        if (mQueue.empty()) return;
        std::string line = std::move(mQueue.front());
        mQueue.pop_front();
        // Marks a line that has left the queue but is not yet written, so Release does not close
        // the file in between.
        mBusy = true;
        // Unlocked while writing, so Log never waits for the disk.
        lock.unlock();
        WriteLine(line);
        lock.lock();
        mBusy = false;
        if (mQueue.empty()) mDrained.notify_all();
    }
}

void LogWriter::WriteLine(const std::string& line) {
    bool failed = false;
    {
        std::lock_guard lock(_locker);
        if (!_fs || mFull) return;
        std::string text = line;
        // The 1 is the newline. With a limit of 100 and 90 bytes written, a 9-byte line still
        // fits; a 10-byte one is replaced by the notice, which may itself run past the limit.
        if (mBytes + text.size() + 1 > mMaxBytes) {
            text = "log file reached its limit of " + std::to_string(mMaxBytes) + " bytes; the day's later lines are left out";
            mFull = true;
        }
        mBytes += text.size() + 1;
        failed = std::fputs(text.c_str(), _fs) < 0 || std::fputc('\n', _fs) == EOF || std::fflush(_fs) != 0;
    }
    if (failed) engine::Debug::LogError("LogWriter: cannot write " + _logFilePath.string() + ": " + std::strerror(errno));
}

// Waits until every queued line is handled, then closes the file. A second call does nothing more,
// and lines logged afterwards are dropped by WriteLine. Calling it on the worker while it writes a
// line would wait forever, as mBusy stays set.
void LogWriter::Release() {
    {
        std::unique_lock lock(mQueueMutex);
        mDrained.wait(lock, [this] { return mQueue.empty() && !mBusy; });
    }
    std::lock_guard lock(_locker);
    if (_fs) std::fclose(_fs);
    _fs = nullptr;
}
