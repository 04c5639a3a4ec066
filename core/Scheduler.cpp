/*
 * Keeps three lists of callbacks, by frame, by game time and for every frame, and on each Tick
 * runs what is due in that order. Entries are removed by comparing callbacks, but Tick finds the
 * frame or timer entry it has just run by its number, since a callback may add or remove entries
 * during the walk.
 */
#include "core/Scheduler.h"

#include <algorithm>

#include "core/GameContext.h"
#include "engine/Time.h"

namespace {
float GameTime() { return static_cast<float>(engine::Time::time()); }
}  // namespace

Scheduler& Scheduler::Instance() { return GameContext::Current().Part<Scheduler>(); }

OnScheduler OnScheduler::Make(const void* target, std::uintptr_t key, std::function<void()> call) {
    OnScheduler callback;
    callback.mTarget = target;
    // The key fills the first bytes of a zeroed array, so equality rests on target and key alone;
    // removal needs the same pair, not the same call.
    std::memcpy(callback.mMethod.data(), &key, sizeof(key));
    callback.mCall = std::move(call);
    return callback;
}

void Scheduler::AddFrame(std::uint32_t frame, bool loop, OnScheduler callback) {
    ++_curAllotID;
    // The due frame is absolute: with _curFrame at 10, a wait of 3 is due at 13, the third Tick
    // from then.
    _frameDelegates.push_back({_curAllotID, frame, _curFrame + frame, loop, std::move(callback)});
}

void Scheduler::RemoveFrame(const OnScheduler& callback) {
    auto it = std::find_if(_frameDelegates.begin(), _frameDelegates.end(),
                           [&](const FrameScheduler& e) { return e.Callback == callback; });
    if (it != _frameDelegates.end()) _frameDelegates.erase(it);
}

void Scheduler::AddTimer(float time, bool loop, OnScheduler callback) {
    // An equal callback with the same interval and loop flag is refused; with another interval it
    // gets a second entry, and RemoveTimer takes the oldest match.
    if (IsAddTimer(time, loop, callback)) return;
    ++_curAllotID;
    _timeSchedulers.push_back({_curAllotID, GameTime() + time, time, loop, std::move(callback)});
}

bool Scheduler::IsAddTimer(float time, bool loop, const OnScheduler& callback) const {
    return std::any_of(_timeSchedulers.begin(), _timeSchedulers.end(), [&](const TimeScheduler& e) {
        return e.Callback == callback && e.Time == time && e.IsLoop == loop;
    });
}

void Scheduler::RemoveTimer(const OnScheduler& callback) {
    if (!callback) return;
    auto it = std::find_if(_timeSchedulers.begin(), _timeSchedulers.end(),
                           [&](const TimeScheduler& e) { return e.Callback == callback; });
    if (it != _timeSchedulers.end()) _timeSchedulers.erase(it);
}

void Scheduler::AddUpdator(OnScheduler callback) { _updateScheduler.push_back(std::move(callback)); }

void Scheduler::RemoveUpdator(const OnScheduler& callback) {
    auto it = std::find(_updateScheduler.begin(), _updateScheduler.end(), callback);
    if (it != _updateScheduler.end()) _updateScheduler.erase(it);
}

void Scheduler::Tick() {
    ++_curFrame;
    // Walked from the back, with the count taken once: entries added by a callback wait a frame.
    // A callback may remove entries below its own; the index is then clamped to the shorter list.
    for (std::size_t i = _frameDelegates.size(); i-- > 0;) {
        if (i >= _frameDelegates.size()) continue;
        if (_frameDelegates[i].RealFrame > _curFrame) continue;
        const std::uint32_t id = _frameDelegates[i].ID;
        // Copied because the callback may erase its own entry or make the vector reallocate while
        // it is still running.
        const OnScheduler callback = _frameDelegates[i].Callback;
        callback();
        // The entry may have moved or gone while its callback ran: find it again by its number.
        auto it = std::find_if(_frameDelegates.begin(), _frameDelegates.end(),
                               [id](const FrameScheduler& e) { return e.ID == id; });
        if (it == _frameDelegates.end()) continue;
        if (it->IsLoop) it->RealFrame += it->Frame;
        else _frameDelegates.erase(it);
    }
    for (std::size_t i = _timeSchedulers.size(); i-- > 0;) {
        if (i >= _timeSchedulers.size()) continue;
        if (_timeSchedulers[i].RealTime > GameTime()) continue;
        const std::uint32_t id = _timeSchedulers[i].ID;
        const OnScheduler callback = _timeSchedulers[i].Callback;
        callback();
        auto it = std::find_if(_timeSchedulers.begin(), _timeSchedulers.end(),
                               [id](const TimeScheduler& e) { return e.ID == id; });
        if (it == _timeSchedulers.end()) continue;
        // Counted from the due time, not from now, so a late timer catches up one run per Tick:
        // with interval 0.5, due at 10 and run at 11.2, it is next due at 10.5 and runs again on
        // the next Tick.
        if (it->IsLoop) it->RealTime += it->Time;
        else _timeSchedulers.erase(it);
    }
    // The size is read on each pass, so a per-frame callback added during this Tick already runs
    // in it.
    for (std::size_t i = 0; i < _updateScheduler.size(); ++i) {
        const OnScheduler callback = _updateScheduler[i];
        callback();
    }
}

std::optional<double> Scheduler::NextDueTime() const {
    // Frame entries carry no time, so even one many frames away gives now.
    if (!_frameDelegates.empty() || !_updateScheduler.empty()) return engine::Time::time();
    std::optional<double> earliest;
    for (const TimeScheduler& timer : _timeSchedulers)
        if (!earliest || timer.RealTime < *earliest) earliest = timer.RealTime;
    return earliest;
}

void Scheduler::Clear() {
    // The number counter is kept, so when a callback calls Clear and adds an entry, Tick cannot
    // mistake the new entry for the one it was running.
    _frameDelegates.clear();
    _timeSchedulers.clear();
    _updateScheduler.clear();
}
