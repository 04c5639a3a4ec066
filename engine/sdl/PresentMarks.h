#pragma once

namespace engine {

// Reports each present to a measuring tool (tools/perf-compare.sh) that passed a pipe in
// ORVANE_PRESENT_FD: one line with the monotonic clock in nanoseconds. Does nothing otherwise.
class PresentMarks {
public:
    PresentMarks();
    // Writes the line for a present that just ended.
    void Mark() const;

private:
    int mPipe = -1;
};

}  // namespace engine
