/*
 * Supplies the suspending side of timed sequences: a wait function fills in a CoroutineWait, and
 * awaiting it stores that record on the sequence's promise, where CoroutineRunner reads it to
 * decide when to resume. Nested sequences are linked through the parent and child fields of their
 * promises, so control passes down on co_await and back up at the end. Tween waits also register a
 * completion callback that wakes the sequence directly.
 */
#include "engine/Coroutine.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// "of <component type> on <object path>", naming whose sequence failed.
std::string OwnerOf(const Component* owner) {
    if (!owner) return "of no component";
    int status = 0;
    const char* mangled = typeid(*owner).name();
    // The demangled name is allocated with malloc, hence std::free; if demangling fails, the raw
    // name is used.
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    const std::string type = status == 0 && readable ? readable.get() : mangled;
    const GameObject* object = owner->gameObject();
    return "of " + type + " on " + (object ? object->Path() : std::string("no object"));
}

}  // namespace

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    // A nested sequence hands control straight back to the one awaiting it.
    if (auto parent = self.promise().parent) {
        auto typedParent = std::coroutine_handle<promise_type>::from_address(parent.address());
        // With the link cleared, the runner's walk to the innermost part stops at the parent
        // again.
        typedParent.promise().child = {};
        return parent;
    }
    // An outermost sequence stays suspended at its end, so done() turns true and control returns
    // to whoever resumed it.
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    // The exception goes no further: after this the sequence finishes normally, and a parent
    // awaiting it carries on.
    Debug::LogException("coroutine " + OwnerOf(CoroutineRunner::RunningOwner()) + ": " + what);
}

Coroutine& Coroutine::operator=(Coroutine&& other) noexcept {
    if (this != &other) {
        if (mHandle) mHandle.destroy();
        mHandle = std::exchange(other.mHandle, {});
    }
    return *this;
}

Coroutine::~Coroutine() {
    if (mHandle) mHandle.destroy();
}

std::coroutine_handle<> Coroutine::Awaiter::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    parent.promise().child = child;
    child.promise().parent = parent;
    return child;
}

WaitAwaiter WaitForSeconds(float seconds) {
    return {{CoroutineWait::Kind::Seconds, Time::time() + seconds, 0, {}}};
}

WaitAwaiter WaitForSecondsRealtime(float seconds) {
    return {{CoroutineWait::Kind::RealSeconds, Time::unscaledTime() + seconds, 0, {}}};
}

WaitAwaiter WaitForFrames(int frames) {
    // Counts below 1 become 1: at frame 100, 3 gives 103 and 0 gives 101.
    return {{CoroutineWait::Kind::Frames, 0, Time::frameCount() + static_cast<std::uint64_t>(frames < 1 ? 1 : frames), {}}};
}

WaitAwaiter NextFrame() { return WaitForFrames(1); }

WaitAwaiter NextInputFrame() { return {{CoroutineWait::Kind::InputFrame, 0, Time::frameCount() + 1, {}}}; }

WaitAwaiter WaitForEndOfFrame() { return {{CoroutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{CoroutineWait::Kind::Until, 0, 0, std::move(condition)}};
}

TweenAwaiter WaitForTween(Tween& tween) { return {tween.weak()}; }

bool TweenAwaiter::await_ready() const noexcept {
    const std::shared_ptr<Tween> running = tween.lock();
    return !running || !running->active();
}

void TweenAwaiter::await_suspend(Coroutine::Handle handle) noexcept {
    // The token tells this wait from a later one of a sequence that happens to reuse the frame's address.
    static std::uint64_t lastToken = 0;
    const std::uint64_t token = ++lastToken;
    handle.promise().wait = {CoroutineWait::Kind::Tween, 0, token, {}};
    // await_ready has just found the tween alive and active, so lock() yields it here.
    tween.lock()->OnComplete([handle, token] { CoroutineRunner::Instance().Wake(handle, token); });
}

}  // namespace engine
