#include "engine/TweenList.h"

#include <algorithm>

#include "engine/Tween.h"

namespace engine {

Tween& TweenList::Add(std::shared_ptr<Tween> tween) {
    mTweens.push_back(std::move(tween));
    return *mTweens.back();
}

void TweenList::Step(float deltaTime, float unscaledDeltaTime) {
    ++mStepping;
    // Tweens made by a completion start on the next frame: take the count once.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto tween = mTweens[i];
        tween->Step(tween->mUnscaled ? unscaledDeltaTime : deltaTime);
    }
    --mStepping;
    // Only the step frees stopped tweens, so a reference its maker handed out stays good until then.
    if (mStepping == 0) std::erase_if(mTweens, [](const auto& t) { return t->mDead; });
}

int TweenList::Kill(const GameObject* target, bool complete) {
    int killed = 0;
    // Tweens that completions make are not the ones asked for; a completion may also empty the list.
    const std::size_t count = mTweens.size();
    for (std::size_t i = 0; i < count && i < mTweens.size(); ++i) {
        const Tween& candidate = *mTweens[i];
        if (candidate.mDead || !candidate.mHasOwner || (target && candidate.mOwnerObject != target)) continue;
        // A freed owner's address may be a newer object's: only the live owner counts.
        if (candidate.mOwner.lock().get() != target) continue;
        const auto tween = mTweens[i];
        tween->Kill(complete);
        ++killed;
    }
    return killed;
}

void TweenList::KillAll() {
    for (auto& tween : mTweens) tween->mDead = true;
}

void TweenList::Clear() {
    KillAll();
    if (mStepping == 0) mTweens.clear();
}

void TweenList::AddUpcoming(Upcoming& upcoming, double time, double unscaledTime) const {
    for (const auto& tween : mTweens) {
        if (tween->mDead) continue;
        const double now = tween->mUnscaled ? unscaledTime : time;
        const double due = now + (tween->mDelay > 0 ? tween->mDelay : std::max(0.0f, tween->mDuration - tween->mElapsed));
        if (tween->mUnscaled) upcoming.DueReal(due);
        else upcoming.Due(due);
        if (tween->mDelay > 0 || !tween->mMoves) continue;
        // A tween of its own rate needs only the frame of its next value.
        if (tween->mFrameRate > 0) upcoming.DueShown((tween->mShownBeat + 1) / tween->mFrameRate);
        else upcoming.moving = true;
    }
}

std::size_t TweenList::ActiveCount() const {
    std::size_t count = 0;
    for (const auto& tween : mTweens) count += tween->mDead ? 0 : 1;
    return count;
}

}  // namespace engine
