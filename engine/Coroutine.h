#pragma once
#include "engine/StdCoroutine.h"
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Tween;

// What a suspended sequence is waiting for.
struct CoroutineWait {
    enum class Kind { NextFrame, Seconds, RealSeconds, Frames, InputFrame, EndOfFrame, Until, Tween } kind = Kind::NextFrame;
    double until = 0;                   // Seconds / RealSeconds: clock value to reach
    std::uint64_t frame = 0;            // Frames, InputFrame: frame number to reach; Tween: the wait's token
    std::function<bool()> condition;    // Until
};

// A timed sequence written as a C++20 coroutine. Start it with Component::StartCoroutine;
// inside, co_await WaitForSeconds, WaitForFrames, WaitForEndOfFrame, WaitUntil, or another Coroutine.
class Coroutine {
public:
    struct promise_type {
        CoroutineWait wait;
        std::coroutine_handle<promise_type> child;   // the nested sequence being awaited
        std::coroutine_handle<> parent;              // who awaits this one
        Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle handle) : mHandle(handle) {}
    Coroutine(Coroutine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Coroutine& operator=(Coroutine&& other) noexcept;
    ~Coroutine();

    bool done() const { return !mHandle || mHandle.done(); }
    Handle handle() const { return mHandle; }

    // Awaiting a sequence runs it at once, nested; the caller goes on when it ends.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const& noexcept { return {mHandle}; }

private:
    Handle mHandle;
};

// Base of the wait awaitables: records the wait on the sequence's promise.
struct WaitAwaiter {
    CoroutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle handle) noexcept { handle.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};

// Waits the given seconds of scaled game time.
WaitAwaiter WaitForSeconds(float seconds);
// Waits the given seconds of real (unscaled) time.
WaitAwaiter WaitForSecondsRealtime(float seconds);
// Waits until the given number of frames has passed (1 = the next frame).
WaitAwaiter WaitForFrames(int frames);
// Waits until the next frame.
WaitAwaiter NextFrame();
// Waits until the next frame that runs for something else or for input: a sequence that only looks at
// input asks for no frames of its own, so the frame loop can sleep until input comes.
WaitAwaiter NextInputFrame();
// Waits until every component and sequence of this frame has run.
WaitAwaiter WaitForEndOfFrame();
// Waits until the condition holds, checked once per frame. Make a condition that captures by value
// outside the co_await (auto wait = WaitUntil(...); co_await wait;): GCC 12 destroys temporaries made
// inside a co_await expression twice, which frees what such a lambda holds.
WaitAwaiter WaitUntil(std::function<bool()> condition);

// Waits until a tween ends, and goes on inside the tween's last step, just where a completion callback would
// run, so a sequence that waits for a tween keeps the frames of one written with callbacks. The wait takes the
// tween's completion for itself; a tween that is killed without completing leaves the sequence waiting until
// its owner's object goes. Ready at once when there is no tween or it has ended.
struct TweenAwaiter {
    std::weak_ptr<Tween> tween;
    bool await_ready() const noexcept;
    void await_suspend(Coroutine::Handle handle) noexcept;
    void await_resume() const noexcept {}
};
TweenAwaiter WaitForTween(Tween& tween);

// Identifies a started sequence, to stop it.
struct CoroutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
