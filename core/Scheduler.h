#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

// A callback bound to a method of an object. Two callbacks are equal when they name the same
// method on the same object, so a fresh binding removes an entry added earlier.
class OnScheduler {
public:
    OnScheduler() = default;
    template <typename C>
    static OnScheduler Bind(C* target, void (C::*method)()) {
        OnScheduler callback;
        callback.mTarget = target;
        static_assert(sizeof(method) <= sizeof(callback.mMethod));
        std::memcpy(callback.mMethod.data(), &method, sizeof(method));
        callback.mCall = [target, method] { (target->*method)(); };
        return callback;
    }
    // A callback with its own identity: target and a key chosen by the caller.
    static OnScheduler Make(const void* target, std::uintptr_t key, std::function<void()> call);

    void operator()() const { if (mCall) mCall(); }
    explicit operator bool() const { return static_cast<bool>(mCall); }
    bool operator==(const OnScheduler& other) const { return mTarget == other.mTarget && mMethod == other.mMethod; }

private:
    const void* mTarget = nullptr;
    std::array<unsigned char, 16> mMethod{};
    std::function<void()> mCall;
};

// One pending frame callback.
struct FrameScheduler {
    std::uint32_t ID = 0;
    std::uint32_t Frame = 0;
    std::uint32_t RealFrame = 0;
    bool IsLoop = false;
    OnScheduler Callback;
};

// One pending time callback.
struct TimeScheduler {
    std::uint32_t ID = 0;
    float RealTime = 0;
    float Time = 0;
    bool IsLoop = false;
    OnScheduler Callback;
};

// Runs callbacks after a number of frames, after a number of seconds of game time, or every frame.
class Scheduler {
public:
    // The game's scheduler (one for each game context).
    static Scheduler& Instance();

    void AddFrame(std::uint32_t frame, bool loop, OnScheduler callback);
    void RemoveFrame(const OnScheduler& callback);
    void AddTimer(float time, bool loop, OnScheduler callback);
    bool IsAddTimer(float time, bool loop, const OnScheduler& callback) const;
    void RemoveTimer(const OnScheduler& callback);
    void AddUpdator(OnScheduler callback);
    void RemoveUpdator(const OnScheduler& callback);
    // The per-frame step; the root object calls it once per frame.
    void Tick();
    // Drops every entry (tests, shutdown).
    void Clear();
    // The game time at which the scheduler next has something to run: now while frame or per-frame
    // callbacks wait, the earliest timer otherwise, nothing when it holds nothing.
    std::optional<double> NextDueTime() const;

    std::uint32_t curFrame() const { return _curFrame; }
    std::size_t FrameCount() const { return _frameDelegates.size(); }
    std::size_t TimerCount() const { return _timeSchedulers.size(); }

private:
    std::vector<FrameScheduler> _frameDelegates;
    std::vector<TimeScheduler> _timeSchedulers;
    std::vector<OnScheduler> _updateScheduler;
    std::uint32_t _curFrame = 0;
    std::uint32_t _curAllotID = 0;
};
