#pragma once
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {

class Image;
class Text;

// Easing curves: t in [0, 1] to progress.
enum class Ease { Linear, OutQuad, InQuad, InOutQuad, OutCubic, InBack, OutBack, Default = OutQuad };
float Evaluate(Ease ease, float t);

// A value animated over time towards an end value; built with one of the static makers and
// configured by chaining: Tween::Scale(obj, 1, 0.3f).From(0).SetEase(Ease::OutBack).OnComplete(f).
// A tween dies with its target object. The reference a maker returns stays valid until the next
// step of the tweens, killed or not; keep weak() to reach a tween later.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Values = std::array<float, 4>;

    static Tween& Move(GameObject* target, Vec3 to, float duration);
    static Tween& MoveLocal(GameObject* target, Vec3 to, float duration);
    static Tween& Scale(GameObject* target, Vec3 to, float duration);
    static Tween& Scale(GameObject* target, float to, float duration);
    static Tween& Rotate(GameObject* target, float degrees, float duration);
    static Tween& Size(GameObject* target, Vec2 to, float duration);
    static Tween& Fade(Image* image, float alpha, float duration);
    static Tween& Fade(Text* text, float alpha, float duration);
    static Tween& ColorTo(Image* image, Color to, float duration);
    static Tween& ColorTo(Text* text, Color to, float duration);
    // Animates a plain number and hands each value to the setter; owner ties its life to an object.
    static Tween& Number(float from, float to, float duration, std::function<void(float)> setter,
                         GameObject* owner = nullptr);
    // Shakes the local position about where it is, fading out, and puts it back at the end.
    static Tween& Shake(GameObject* target, float duration, float strength, int vibrato = 10);
    // A pause that only calls its completion (a timer tied to an object).
    static Tween& Delay(GameObject* owner, float seconds);

    // Stops every tween of the object; complete = jump to the end and call completions.
    static int Kill(GameObject* target, bool complete = false);
    static void KillAll();
    // Advances every tween of the engine in charge by the scaled (or, for SetUpdate(true),
    // unscaled) frame time.
    static void StepAll(float deltaTime, float unscaledDeltaTime);
    static std::size_t ActiveCount();

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    Tween& OnComplete(std::function<void()> callback);
    // Starts from the given value instead of the current one (applied at once).
    Tween& From(float value);
    Tween& From(Vec3 value);
    Tween& From(Color value);
    Tween& SetUpdate(bool unscaled);
    Tween& SetLoops(int loops);  // -1 repeats for ever
    // Shows a new value at most this many times a second (a slow pointer), on beats of the unscaled clock that
    // every tween of the same rate shares, and the end value when it ends; its timing stays the same. The frame
    // loop sleeps between beats, so a window left alone draws it at that rate only. 0: every frame.
    Tween& SetFrameRate(float framesPerSecond);
    void Kill(bool complete = false);
    bool active() const { return !mDead; }
    // A reference that outlives the tween safely (to stop a running fade later).
    std::weak_ptr<Tween> weak() { return weak_from_this(); }

    Tween(std::weak_ptr<GameObject> owner, int width, std::function<Values()> getter,
          std::function<void(const Values&)> setter, Values to, float duration);

private:
    friend class TweenList;
    static Tween& Add(std::shared_ptr<Tween> tween);
    Tween& FromValues(const Values& value);
    bool OwnerAlive() const;
    void Step(float deltaTime);
    void Apply(float progress);
    void Finish();

    std::weak_ptr<GameObject> mOwner;
    // The owner's address, to pass over other objects' tweens without locking each owner.
    const GameObject* mOwnerObject;
    bool mHasOwner;
    int mWidth;
    std::function<Values()> mGetter;
    std::function<void(const Values&)> mSetter;
    std::function<void(float)> mCustom;  // shake: progress -> offset
    Values mFrom{}, mTo{};
    bool mFromSet = false;
    bool mStarted = false;
    float mDuration, mDelay = 0, mElapsed = 0;
    Ease mEase = Ease::Default;
    bool mUnscaled = false;
    int mLoops = 1;
    bool mDead = false;
    bool mMoves = true;  // false for a pause that only calls its completion
    float mFrameRate = 0;
    double mShownBeat = -1;  // the beat of the unscaled clock the last value was shown on
    // Share of a beat by which a frame a little early still counts as on it.
    static constexpr double kBeatSlack = 0.1;
    std::function<void()> mOnComplete;
};

}  // namespace engine
