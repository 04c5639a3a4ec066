/*
 * Takes a descriptor from the environment once, at construction; while it stays negative, each
 * Mark returns early.
 */
#include "engine/sdl/PresentMarks.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace engine {

PresentMarks::PresentMarks() {
    if (const char* fd = std::getenv("ORVANE_PRESENT_FD")) mPipe = std::atoi(fd);
}

void PresentMarks::Mark() const {
    if (mPipe < 0) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // A 64-bit number needs at most 20 characters, so the newline and terminator fit.
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
    // A tool that went away only stops the marks.
    if (write(mPipe, line, static_cast<std::size_t>(length)) < 0) return;
}

}  // namespace engine
