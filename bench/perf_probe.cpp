// Runs one windowed program under the X display of the environment and measures it from outside:
// exec to the end of its first present, CPU while the window is left alone, CPU per frame while the
// pointer drags, and peak resident memory. The program reports each present on the pipe named by
// ORVANE_PRESENT_FD (one line with its monotonic clock in nanoseconds); the pointer is moved with
// xdotool. Prints "name value" lines. See tools/perf-compare.sh.
//
// orvane-perfprobe [--settle S] [--idle S] [--drag X,Y] [--drag-seconds S] [--radius R] -- program args...
#include <dirent.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

// POSIX leaves the declaration of this variable to the program. main copies the list with one
// entry replaced and hands the copy to the started program.
extern char** environ;

namespace {

// Times are in seconds, lengths in pixels. settle runs from the first present, idle at 0 skips the
// idle measurement, and dragX and dragY count from the window's top-left corner.
struct Options {
    double settle = 1;
    double idle = 0;
    bool drag = false;
    int dragX = 0, dragY = 0;
    double dragSeconds = 5;
    int radius = 40;
    std::vector<std::string> command;
};

// Monotonic nanoseconds, the same clock the program stamps its presents with, so main can subtract
// its own start time from a stamp made in another process.
std::int64_t Now() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

bool Parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Steps i onto the option's value, and runs only once the name has matched, because it
        // stands after the &&. An option at the very end gets null, falls through to the last else
        // and fails the parse.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (arg == "--") {
            // The rest belongs to the program, even words that look like options here. This leaves
            // i at argc, which also ends the outer loop.
            for (++i; i < argc; ++i) options.command.push_back(argv[i]);
        } else if (arg == "--settle" && (v = value())) {
            options.settle = std::atof(v);
        } else if (arg == "--idle" && (v = value())) {
            options.idle = std::atof(v);
        } else if (arg == "--drag" && (v = value())) {
            options.drag = std::sscanf(v, "%d,%d", &options.dragX, &options.dragY) == 2;
            if (!options.drag) return false;
        } else if (arg == "--drag-seconds" && (v = value())) {
            options.dragSeconds = std::atof(v);
        } else if (arg == "--radius" && (v = value())) {
            options.radius = std::atoi(v);
        } else {
            return false;
        }
    }
    return !options.command.empty();
}

// The presents the program reports, as they arrive.
class PresentLog {
public:
    // The reader thread starts inside the constructor and touches the counters at once, so mReader
    // has to stay the last member: members are initialised in order of declaration.
    explicit PresentLog(int fd) : mFd(fd), mReader([this] { Read(); }) {}
    // Waits for the end of the pipe, which comes when its last write end closes. The program must
    // therefore be stopped before this object goes out of scope.
    ~PresentLog() { mReader.join(); }

    std::size_t count() const { return mCount.load(); }
    std::int64_t first() const { return mFirst.load(); }
    // The first present at or after a moment (0: none yet), and the longest gap between presents in a span.
    std::int64_t FirstAfter(std::int64_t moment) const {
        std::lock_guard<std::mutex> lock(mMutex);
        for (const std::int64_t at : mTimes)
            if (at >= moment) return at;
        return 0;
    }
    std::int64_t LongestGap(std::int64_t from, std::int64_t to) const {
        std::lock_guard<std::mutex> lock(mMutex);
        std::int64_t longest = 0, last = 0;
        for (const std::int64_t at : mTimes) {
            if (at < from || at > to) continue;
            if (last) longest = std::max(longest, at - last);
            last = at;
        }
        return longest;
    }

private:
    void Read() {
        std::string pending;
        char buffer[4096];
        for (;;) {
            const ssize_t got = read(mFd, buffer, sizeof buffer);
            if (got <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(got));
            for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const std::int64_t at = std::atoll(pending.substr(0, end).c_str());
                std::int64_t none = 0;
                mFirst.compare_exchange_strong(none, at);
                {
                    std::lock_guard<std::mutex> lock(mMutex);
                    mTimes.push_back(at);
                }
                ++mCount;
            }
        }
        close(mFd);
    }

    int mFd;
    std::atomic<std::size_t> mCount{0};
    std::atomic<std::int64_t> mFirst{0};
    mutable std::mutex mMutex;
    std::vector<std::int64_t> mTimes;
    std::thread mReader;
};

// CPU nanoseconds of every thread of the process so far, and their voluntary switches (wake-ups).
struct CpuSample {
    std::int64_t nanoseconds = 0;
    long long wakeups = 0;
};

// Adds up the threads listed under /proc at this moment. The totals mean something only as the
// difference of two samples. A process that can't be listed gives zeros, and a thread that ends
// before its files are opened adds nothing.
CpuSample SampleCpu(pid_t pid) {
    CpuSample sample;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return sample;
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        const std::string task = tasks + "/" + entry->d_name;
        std::ifstream schedstat(task + "/schedstat");
        long long runtime = 0;
        // The first number in schedstat is the time the thread has spent on a CPU, in nanoseconds,
        // much finer than the clock ticks of /proc stat.
        if (schedstat >> runtime) sample.nanoseconds += runtime;
        std::ifstream status(task + "/status");
        // The name must match from the start of the line, or "nonvoluntary_ctxt_switches:" would
        // count too. It is 24 characters long, so the number is read from offset 24.
        for (std::string line; std::getline(status, line);)
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0) sample.wakeups += std::atoll(line.c_str() + 24);
    }
    closedir(dir);
    return sample;
}

// The first line a shell command prints.
std::string FirstLine(const std::string& command) {
    FILE* out = popen(command.c_str(), "r");
    if (!out) return {};
    char line[256] = {};
    const bool got = std::fgets(line, sizeof line, out) != nullptr;
    // Reads the remaining output to its end, so that the command isn't cut off by a closed pipe
    // while it still writes.
    while (std::fgetc(out) != EOF) {}
    pclose(out);
    return got ? line : "";
}

// The window's top-left corner on the screen, through xdotool; false when no window of the process shows.
bool WindowOrigin(pid_t pid, int& x, int& y) {
    const std::string window = FirstLine("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null");
    // Empty output turns into 0 here, which the next line takes as no window found.
    const long id = std::atol(window.c_str());
    if (id <= 0) return false;
    FILE* out = popen(("xdotool getwindowgeometry " + std::to_string(id) + " 2>/dev/null").c_str(), "r");
    if (!out) return false;
    char line[256];
    bool found = false;
    // "Position: " is 10 characters, hence at + 10. Reading goes on after the match to let xdotool
    // finish its output.
    while (std::fgets(line, sizeof line, out))
        if (const char* at = std::strstr(line, "Position: "); at && !found) found = std::sscanf(at + 10, "%d,%d", &x, &y) == 2;
    pclose(out);
    return found;
}

// Presses at the point, circles around it one frame at a time, and releases where it pressed.
// Returns the CPU and the presents counted over the circling, less its first and last tenth of a second.
struct DragFigures {
    double cpuPerFrame = 0;
    std::size_t frames = 0;
    double pressToPresentMs = 0;   // the press sent to the end of the present that shows it
    double longestIntervalMs = 0;  // between two presents over the same span
};

bool Drag(pid_t pid, const Options& options, const PresentLog& presents, DragFigures& figures) {
    int left = 0, top = 0;
    if (!WindowOrigin(pid, left, top)) return false;
    FILE* pointer = popen("xdotool -", "w");
    if (!pointer) return false;
    const int x = left + options.dragX, y = top + options.dragY;
    auto send = [&](const std::string& line) {
        std::fputs((line + "\n").c_str(), pointer);
        std::fflush(pointer);
    };
    send("mousemove " + std::to_string(x) + " " + std::to_string(y));
    Sleep(0.2);
    const std::int64_t pressed = Now();
    send("mousedown 1");
    Sleep(0.3);
    const double period = 1.0 / 60;
    const int steps = static_cast<int>(options.dragSeconds / period);
    const int margin = static_cast<int>(0.1 / period);
    CpuSample before{}, after{};
    std::size_t countBefore = 0, countAfter = 0;
    const std::int64_t start = Now();
    std::int64_t sampledFrom = start, sampledTo = start;
    for (int i = 0; i <= steps; ++i) {
        if (i == margin) {
            sampledFrom = Now();
            before = SampleCpu(pid);
            countBefore = presents.count();
        }
        if (i == steps - margin) {
            sampledTo = Now();
            after = SampleCpu(pid);
            countAfter = presents.count();
        }
        const double angle = 2 * M_PI * i / 90.0;
        send("mousemove " + std::to_string(x + static_cast<int>(std::lround(options.radius * std::sin(angle)))) + " " +
             std::to_string(y - options.radius + static_cast<int>(std::lround(options.radius * std::cos(angle)))));
        const std::int64_t due = start + static_cast<std::int64_t>((i + 1) * period * 1e9);
        if (const std::int64_t wait = due - Now(); wait > 0) Sleep(wait * 1e-9);
    }
    send("mousemove " + std::to_string(x) + " " + std::to_string(y));
    Sleep(0.1);
    send("mouseup 1");
    pclose(pointer);
    figures.frames = countAfter - countBefore;
    figures.cpuPerFrame = figures.frames ? (after.nanoseconds - before.nanoseconds) * 1e-6 / double(figures.frames) : 0;
    const std::int64_t shown = presents.FirstAfter(pressed);
    figures.pressToPresentMs = shown ? (shown - pressed) * 1e-6 : 0;
    // Over the same steps as the CPU: the block may wait for the finger to have moved far enough at first, and
    // rests when the finger comes back, with nothing new to draw.
    figures.longestIntervalMs = presents.LongestGap(sampledFrom, sampledTo) * 1e-6;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s [--settle S] [--idle S] [--drag X,Y] [--drag-seconds S] [--radius R] -- program args...\n",
                     argv[0]);
        return 2;
    }
    int marks[2];
    if (pipe(marks) != 0) return 1;
    const std::string markEnv = "ORVANE_PRESENT_FD=" + std::to_string(marks[1]);
    std::vector<char*> env;
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, "ORVANE_PRESENT_FD=", 18) != 0) env.push_back(*e);
    env.push_back(const_cast<char*>(markEnv.c_str()));
    env.push_back(nullptr);
    std::vector<char*> args;
    for (std::string& arg : options.command) args.push_back(arg.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, marks[0]);
    pid_t pid = 0;
    const std::int64_t started = Now();
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) {
        std::fprintf(stderr, "perfprobe: cannot start %s\n", args[0]);
        return 1;
    }
    close(marks[1]);
    int status = 0;
    rusage usage{};
    {
        PresentLog presents(marks[0]);
        bool failed = false;
        for (int i = 0; i < 3000 && presents.first() == 0; ++i) Sleep(0.01);
        if (presents.first() == 0) {
            std::fprintf(stderr, "perfprobe: no present within 30 s\n");
            failed = true;
        } else {
            std::printf("first_present_ms %.2f\n", (presents.first() - started) * 1e-6);
            Sleep(options.settle);
        }
        if (!failed && options.idle > 0) {
            const std::size_t countBefore = presents.count();
            const CpuSample before = SampleCpu(pid);
            const std::int64_t from = Now();
            Sleep(options.idle);
            const CpuSample after = SampleCpu(pid);
            const double wall = (Now() - from) * 1e-9;
            std::printf("idle_cpu_percent %.3f\n", (after.nanoseconds - before.nanoseconds) * 1e-9 / wall * 100);
            std::printf("idle_presents %zu\n", presents.count() - countBefore);
            std::printf("idle_wakeups_per_s %.2f\n", (after.wakeups - before.wakeups) / wall);
        }
        if (!failed && options.drag) {
            DragFigures figures;
            if (Drag(pid, options, presents, figures)) {
                std::printf("drag_frames %zu\n", figures.frames);
                std::printf("drag_cpu_ms_per_frame %.3f\n", figures.cpuPerFrame);
                std::printf("press_to_present_ms %.2f\n", figures.pressToPresentMs);
                std::printf("drag_longest_interval_ms %.2f\n", figures.longestIntervalMs);
            } else {
                std::fprintf(stderr, "perfprobe: no window to drag in\n");
            }
        }
        kill(pid, SIGTERM);
        wait4(pid, &status, 0, &usage);
    }
    std::printf("peak_rss_mib %.2f\n", usage.ru_maxrss / 1024.0);
    std::printf("total_cpu_s %.3f\n", usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
                                          (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6);
    std::fflush(stdout);
    return 0;
}
