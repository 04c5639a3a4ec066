#include "engine/Coroutine.h"

#include <exception>

#include "engine/CoroutineRunner.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    // A nested sequence hands control straight back to the one awaiting it.
    if (auto parent = self.promise().parent) {
        auto typedParent = std::coroutine_handle<promise_type>::from_address(parent.address());
        typedParent.promise().child = {};
        return parent;
    }
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogException(std::string("coroutine: ") + e.what());
    } catch (...) {
        Debug::LogException("coroutine: unknown exception");
    }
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
    return {{CoroutineWait::Kind::Frames, 0, Time::frameCount() + static_cast<std::uint64_t>(frames < 1 ? 1 : frames), {}}};
}

WaitAwaiter NextFrame() { return WaitForFrames(1); }

WaitAwaiter WaitForEndOfFrame() { return {{CoroutineWait::Kind::EndOfFrame, 0, 0, {}}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {{CoroutineWait::Kind::Until, 0, 0, std::move(condition)}};
}

}  // namespace engine
