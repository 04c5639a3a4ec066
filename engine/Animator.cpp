#include "engine/Animator.h"

#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {

void Animator::Play(const std::string& state, float normalizedTime) {
    auto clip = controller ? controller->Find(state) : nullptr;
    if (!clip) {
        Debug::LogWarning("Animator on " + (gameObject() ? gameObject()->name() : std::string("?")) +
                          ": no state \"" + state + "\"");
        return;
    }
    mState = state;
    mClip = clip;
    mTime = normalizedTime * clip->length;
    mNextEvent = 0;
    while (mNextEvent < clip->events.size() && clip->events[mNextEvent].time < mTime) ++mNextEvent;
    mPlaying = true;
    mResting = false;
    Show(mTime);
    AskForFrames();
}

float Animator::normalizedTime() const {
    // Avoids dividing by a zero length: such a clip counts as complete while playing.
    if (!mClip || mClip->length <= 0) return mPlaying ? 1.0f : 0.0f;
    return mTime / mClip->length;
}

bool Animator::IsPlaying() const { return mPlaying && mClip && (mClip->loop || mTime < mClip->length); }

void Animator::Start() {
    // A state chosen before Start is kept; the default fills in only when no clip is set.
    if (!mClip && controller && !controller->defaultState.empty()) Play(controller->defaultState);
}

bool Animator::Resting() const {
    return restsWhenIdle && mClip && mClip->loop && mClip->events.empty() && Input::secondsSinceInput() >= kRestAfterSeconds;
}

void Animator::Update() {
    // A clip held at speed 0 moves nothing and needs no frame.
    if (!mPlaying || !mClip || speed == 0) return;
    mResting = mResting && Resting();
    if (mResting) return;
    const std::string state = mState;
    mTime += Time::deltaTime() * speed;
    const float length = mClip->length;
    // Events whose time has come, in order; a handler may switch state, which ends this pass.
    while (mNextEvent < mClip->events.size() && mClip->events[mNextEvent].time <= mTime) {
        const auto& event = mClip->events[mNextEvent++];
        gameObject()->SendMessage(event.function, event.argument);
        if (mState != state || !mPlaying) return;
    }
    if (mClip->loop && length > 0 && mTime >= length) {
        // Left alone, the loop ends its pass where it began and rests there.
        mResting = Resting();
        mTime = mResting ? 0 : std::fmod(mTime, length);
        mNextEvent = 0;
    }
    // A clip of its own rate changes its look only at that rate, also while other things draw every frame.
    const float rate = sampleRate();
    const bool due = rate <= 0 || Time::unscaledTime() - mSampledAt >= 1.0 / rate - kRateSlack;
    if (due) Show(mClip->loop ? mTime : std::min(mTime, length));
    if (!mClip->loop && mTime >= length) mPlaying = false;
    AskForFrames();
}

void Animator::AskForFrames() const {
    if (!mPlaying || !mClip || speed == 0 || mResting) return;
    // A clip that plays needs the frames that carry it on, at its own rate when it has one, except where it
    // holds still: then the frame that ends the hold is due by the clock. Its next event or its end is too.
    if (speed > 0 && mStillUntil > mTime) Time::WakeAt(Time::time() + (mStillUntil - mTime) / speed);
    else if (const float rate = sampleRate(); rate > 0) Time::WakeToShow(mSampledAt + 1.0 / rate);
    else gameObject()->world().scene.RequestFrames(1);
    std::optional<float> next;
    if (mNextEvent < mClip->events.size()) next = mClip->events[mNextEvent].time;
    else if (mClip->loop && !mClip->events.empty()) next = mClip->length;
    if (!mClip->loop) next = std::min(next.value_or(mClip->length), mClip->length);
    if (next && speed > 0 && *next > mTime) Time::WakeAt(Time::time() + (*next - mTime) / speed);
}

float Animator::sampleRate() const { return frameRate > 0 ? frameRate : mClip ? mClip->frameRate : 0; }

void Animator::Show(float time) {
    Sample(time);
    mSampledAt = Time::unscaledTime();
    mStillUntil = mClip->StillUntil(time);
}

void Animator::Sample(float time) {
    if (!mClip) return;
    for (const auto& curve : mClip->curves) {
        // The child is looked up on each sample, and a curve whose child is not found is skipped.
        GameObject* target = curve.path.empty() ? gameObject() : gameObject()->FindChild(curve.path);
        if (!target) continue;
        const float value = curve.Sample(time);
        using P = AnimationClip::Property;
        switch (curve.property) {
            // Reads the whole vector and changes one part, so separate x and y curves do not
            // overwrite each other.
            case P::PositionX: { Vec3 p = target->localPosition(); p.x = value; target->SetLocalPosition(p); break; }
            case P::PositionY: { Vec3 p = target->localPosition(); p.y = value; target->SetLocalPosition(p); break; }
            case P::ScaleX: { Vec3 s = target->localScale(); s.x = value; target->SetLocalScale(s); break; }
            case P::ScaleY: { Vec3 s = target->localScale(); s.y = value; target->SetLocalScale(s); break; }
            case P::Rotation: target->SetLocalRotation(value); break;
            case P::Alpha:
                if (auto* graphic = target->GetComponent<Graphic>()) graphic->color.a = value;
                break;
            case P::Active: target->SetActive(value >= 0.5f); break;
        }
    }
}

void Animator::Deserialize(const nlohmann::json& data) {
    if (data.contains("controller") && data["controller"].is_string())
        controller = Resources::Load<AnimatorController>(data["controller"].get<std::string>());
    speed = data.value("speed", speed);
    restsWhenIdle = data.value("restsWhenIdle", restsWhenIdle);
    frameRate = data.value("frameRate", frameRate);
}

}  // namespace engine
