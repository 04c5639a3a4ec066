/*
 * Animates properties of game objects, images and texts by moving up to four floats from a start
 * to an end value. A maker wraps the property in a getter and a setter and hands the tween to its
 * world's list; chained calls then configure it. Step spends the delay, reads the start value,
 * adds up time and passes the progress to Apply, which eases it and writes the value. Finish marks
 * the tween dead and runs the completion. Getters and setters hold raw pointers, so the owner is
 * checked before they are called.
 */
#include "engine/Tween.h"

#include <cmath>

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace engine {
namespace {

Tween::Values V(float a, float b = 0, float c = 0, float d = 0) { return {a, b, c, d}; }
Tween::Values V3(Vec3 v) { return {v.x, v.y, v.z, 0}; }
Vec3 ToVec3(const Tween::Values& v) { return {v[0], v[1], v[2]}; }
Tween::Values VC(Color c) { return {c.r, c.g, c.b, c.a}; }
Color ToColor(const Tween::Values& v) { return {v[0], v[1], v[2], v[3]}; }

std::weak_ptr<GameObject> OwnerOf(GameObject* object) { return object ? object->weak() : std::weak_ptr<GameObject>(); }

}  // namespace

// The Back curves leave the range 0 to 1 on purpose: at t = 0.5 OutBack gives about 1.088 and
// InBack about -0.088, so setters must cope with values past either end.
float Evaluate(Ease ease, float t) {
    constexpr float c1 = 1.70158f, c3 = c1 + 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
        case Ease::InQuad: return t * t;
        case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InBack: return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack: return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
    }
    return t;
}

// Members are set in the order the class declares them: mOwner comes before mOwnerObject, and that
// before mHasOwner, since each is worked out from the one before. A null owner makes an ownerless
// tween, which OwnerAlive counts as alive.
Tween::Tween(std::weak_ptr<GameObject> owner, int width, std::function<Values()> getter,
             std::function<void(const Values&)> setter, Values to, float duration)
    : mOwner(std::move(owner)),
      mOwnerObject(mOwner.lock().get()),
      mHasOwner(mOwnerObject != nullptr),
      mWidth(width),
      mGetter(std::move(getter)),
      mSetter(std::move(setter)),
      mTo(to),
      mDuration(duration < 0 ? 0 : duration) {}

Tween& Tween::Add(std::shared_ptr<Tween> tween) {
    // A tween runs in its target's world.
    const auto owner = tween->mOwner.lock();
    // The owner's world is used even when another one is current; only an ownerless tween joins
    // the current world.
    return (owner ? owner->world() : World::Current()).tweens.Add(std::move(tween));
}

Tween& Tween::Move(GameObject* target, Vec3 to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(target), 3, [target] { return V3(target->position()); },
                                       [target](const Values& v) { target->SetPosition(ToVec3(v)); }, V3(to), duration));
}

Tween& Tween::MoveLocal(GameObject* target, Vec3 to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(target), 3, [target] { return V3(target->localPosition()); },
                                       [target](const Values& v) { target->SetLocalPosition(ToVec3(v)); }, V3(to), duration));
}

Tween& Tween::Scale(GameObject* target, Vec3 to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(target), 3, [target] { return V3(target->localScale()); },
                                       [target](const Values& v) { target->SetLocalScale(ToVec3(v)); }, V3(to), duration));
}

Tween& Tween::Scale(GameObject* target, float to, float duration) { return Scale(target, Vec3{to, to, to}, duration); }

// The angle is blended as a plain number, not along the shorter way round: from 350 to 10 it turns
// back through 340 degrees.
Tween& Tween::Rotate(GameObject* target, float degrees, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(target), 1, [target] { return V(target->localRotation()); },
                                       [target](const Values& v) { target->SetLocalRotation(v[0]); }, V(degrees), duration));
}

Tween& Tween::Size(GameObject* target, Vec2 to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(target), 2, [target] { return V(target->size().x, target->size().y); },
                                       [target](const Values& v) { target->SetSize({v[0], v[1]}); }, V(to.x, to.y), duration));
}

Tween& Tween::Fade(Image* image, float alpha, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(image->gameObject()), 1, [image] { return V(image->color.a); },
                                       [image](const Values& v) { image->color.a = v[0]; }, V(alpha), duration));
}

Tween& Tween::Fade(Text* text, float alpha, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(text->gameObject()), 1, [text] { return V(text->color.a); },
                                       [text](const Values& v) { text->color.a = v[0]; }, V(alpha), duration));
}

// Drives all four channels, alpha included, so a Fade running on the same image writes to the same
// alpha.
Tween& Tween::ColorTo(Image* image, Color to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(image->gameObject()), 4, [image] { return VC(image->color); },
                                       [image](const Values& v) { image->color = ToColor(v); }, VC(to), duration));
}

Tween& Tween::ColorTo(Text* text, Color to, float duration) {
    return Add(std::make_shared<Tween>(OwnerOf(text->gameObject()), 4, [text] { return VC(text->color); },
                                       [text](const Values& v) { text->color = ToColor(v); }, VC(to), duration));
}

Tween& Tween::Number(float from, float to, float duration, std::function<void(float)> setter, GameObject* owner) {
    // Getter and setter share this number, so the getter answers with the value last set.
    auto value = std::make_shared<float>(from);
    Tween& tween = Add(std::make_shared<Tween>(OwnerOf(owner), 1, [value] { return V(*value); },
                                               [value, setter = std::move(setter)](const Values& v) {
                                                   *value = v[0];
                                                   setter(v[0]);
                                               },
                                               V(to), duration));
    // Hands `from` to the setter before the maker returns, so the setter must be ready to run by
    // then.
    return tween.From(from);
}

Tween& Tween::Shake(GameObject* target, float duration, float strength, int vibrato) {
    // Taken now for a Kill(true) that comes before the first step; the custom function reads it
    // again at t = 0, as the object may have moved during a delay.
    auto rest = std::make_shared<Vec3>(target->localPosition());
    Tween& tween = Add(std::make_shared<Tween>(OwnerOf(target), 1, [] { return V(0); },
                                               [](const Values&) {}, V(1), duration));
    // A fixed zig-zag that fades out: no random draw, so a replay shakes the same way.
    tween.mCustom = [target, rest, strength, vibrato](float t) {
        if (t <= 0) *rest = target->localPosition();
        const float fade = 1 - t;
        // One full sine swing per unit of vibrato: 10 gives ten over the duration. The y axis
        // swings 1.3 times as fast and 0.6 times as far, so the path is not a straight line.
        const float phase = t * static_cast<float>(vibrato) * 6.2831853f;
        target->SetLocalPosition({rest->x + std::sin(phase) * strength * fade,
                                  rest->y + std::cos(phase * 1.3f) * strength * fade * 0.6f, rest->z});
        // Lands exactly on the rest position. A plain Kill() skips this and leaves the object
        // where the last swing put it.
        if (t >= 1) target->SetLocalPosition(*rest);
    };
    tween.mEase = Ease::Linear;
    return tween;
}

// Getter and setter do nothing here; the pause is the tween's duration, after which Finish calls
// the completion.
Tween& Tween::Delay(GameObject* owner, float seconds) {
    Tween& tween = Add(std::make_shared<Tween>(OwnerOf(owner), 1, [] { return V(0); }, [](const Values&) {}, V(1), seconds));
    tween.mMoves = false;
    return tween;
}

Tween& Tween::SetDelay(float seconds) {
    mDelay = seconds;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    mEase = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    mOnComplete = std::move(callback);
    return *this;
}

// Fills all four components, so From(0) on a Scale starts x, y and z at 0; FromValues puts back
// those the tween does not drive.
Tween& Tween::From(float value) { return FromValues({value, value, value, value}); }

Tween& Tween::From(Vec3 value) { return FromValues(V3(value)); }

Tween& Tween::From(Color value) { return FromValues(VC(value)); }

// Writes the start value at once, so the target already shows it during a delay. mFromSet keeps
// Step from reading the start again.
Tween& Tween::FromValues(const Values& value) {
    mFrom = value;
    mFromSet = true;
    if (OwnerAlive() && mSetter) {
        Values start = mFrom;
        // Keep the components this tween does not drive.
        const Values current = mGetter();
        for (int i = mWidth; i < 4; ++i) start[i] = current[i];
        mFrom = start;
        mSetter(start);
    }
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    mUnscaled = unscaled;
    return *this;
}

// Counts plays, not repeats: 3 plays three times, and 0 plays once just as 1 does. The completion
// runs only after the last play.
Tween& Tween::SetLoops(int loops) {
    mLoops = loops;
    return *this;
}

Tween& Tween::SetFrameRate(float framesPerSecond) {
    mFrameRate = framesPerSecond > 0 ? framesPerSecond : 0;
    return *this;
}

void Tween::Kill(bool complete) {
    if (mDead) return;
    // Completing jumps to the end value and skips any loops left. The completion runs even when
    // the owner is gone, whereas Step drops such a tween without calling it.
    if (complete) {
        if (OwnerAlive()) Apply(1);
        Finish();
    }
    mDead = true;
}

bool Tween::OwnerAlive() const {
    if (!mHasOwner) return true;
    auto owner = mOwner.lock();
    // A destroyed object can still be held by someone else, so a successful lock alone does not
    // prove it alive.
    return owner && !owner->destroyed();
}

void Tween::Apply(float progress) {
    const float eased = Evaluate(mEase, progress);
    if (mCustom) {
        // Gets the raw progress, so SetEase has no effect on a shake.
        mCustom(progress);
        return;
    }
    Values value = mGetter();
    for (int i = 0; i < mWidth; ++i) value[i] = Lerp(mFrom[i], mTo[i], eased);
    mSetter(value);
}

void Tween::Finish() {
    mDead = true;
    if (mOnComplete) {
        // The tween is already dead and the callback moved out of it, so a callback that kills
        // this tween again does nothing and cannot run twice.
        auto callback = std::move(mOnComplete);
        callback();
    }
}

void Tween::Step(float deltaTime) {
    if (mDead) return;
    if (!OwnerAlive()) {
        mDead = true;
        return;
    }
    if (mDelay > 0) {
        mDelay -= deltaTime;
        if (mDelay > 0) return;
        // Time beyond the delay counts towards the animation: 0.1 s of delay left and a step of
        // 0.25 s start it 0.15 s in.
        deltaTime = -mDelay;
        mDelay = 0;
    }
    if (!mStarted) {
        mStarted = true;
        // Read only once the delay is over, so the tween starts from where the target stands then.
        // Later loops reuse this value.
        if (!mFromSet) mFrom = mGetter();
        if (mCustom) mCustom(0);
    }
    mElapsed += deltaTime;
    // A zero duration ends here on its first step, which also keeps the division below from
    // dividing by zero.
    if (mDuration <= 0 || mElapsed >= mDuration) {
        Apply(1);
        if (mLoops > 1 || mLoops < 0) {
            if (mLoops > 1) --mLoops;
            // Time past the end is dropped, and the next loop starts from zero on the following
            // step.
            mElapsed = 0;
            return;
        }
        Finish();
        return;
    }
    if (mFrameRate > 0) {
        // At 10 beats a second, 2.395 s gives 23.95 plus the slack, so beat 24 is shown slightly
        // early. Only the drawing waits for a beat: mElapsed has already moved on, and the end
        // value above is never held back.
        const double beat = std::floor(Time::unscaledTime() * mFrameRate + kBeatSlack);
        if (beat <= mShownBeat) return;
        mShownBeat = beat;
    }
    Apply(mElapsed / mDuration);
}

void Tween::StepAll(float deltaTime, float unscaledDeltaTime) {
    World::Current().tweens.Step(deltaTime, unscaledDeltaTime);
}

int Tween::Kill(GameObject* target, bool complete) {
    // Looks in the target's own world, unlike StepAll and KillAll, which act on the current one.
    return target ? target->world().tweens.Kill(target, complete) : 0;
}

void Tween::KillAll() { World::Current().tweens.KillAll(); }

std::size_t Tween::ActiveCount() { return World::Current().tweens.ActiveCount(); }

}  // namespace engine
