#pragma once
#include <memory>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/Upcoming.h"

namespace engine {

class Component;
class GameObject;

// Runs the started sequences: resumes each when its wait is over, drops it when it ends
// or when its owner's object is deactivated or destroyed.
class CoroutineRunner {
public:
    CoroutineRunner();
    CoroutineRunner(const CoroutineRunner&) = delete;
    CoroutineRunner& operator=(const CoroutineRunner&) = delete;
    ~CoroutineRunner();

    // The runner of the engine in charge.
    static CoroutineRunner& Instance();

    CoroutineHandle Start(Component* owner, Coroutine coroutine);
    void Stop(CoroutineHandle handle);
    void StopAll(const Component* owner);
    // Resumes every sequence whose wait (other than end of frame) is over.
    void Resume();
    // Resumes the sequences waiting for the end of the frame.
    void ResumeEndOfFrame();
    // Resumes at once the sequence whose innermost part is leaf, when it still waits for the tween wait of
    // that token and its owner is alive; nothing otherwise.
    void Wake(Coroutine::Handle leaf, std::uint64_t token);
    // Drops every sequence (engine shutdown, tests).
    void Clear();

    // The component whose sequence runs at this moment, or null between sequences.
    static const Component* RunningOwner();

    std::size_t count() const;
    // True when some sequence is running or waiting.
    bool busy() const { return count() > 0; }
    // Adds what the waiting sequences wait for: a clock time, or the next frame.
    void AddUpcoming(Upcoming& upcoming) const;

private:
    struct Entry;
    void ResumePass(bool endOfFrame);
    // Resumes one sequence's innermost part, marking it while it runs and dropping it when it ends.
    static void Run(Entry& entry, Coroutine::Handle leaf);
    // Drops the ended sequences, unless one is running.
    void Sweep();
    static bool Ready(const CoroutineWait& wait, bool endOfFrame);

    std::vector<std::unique_ptr<Entry>> mEntries;
    std::uint64_t mNextId = 1;
    int mDepth = 0;
};

}  // namespace engine
