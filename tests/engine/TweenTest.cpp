/*
 * Exercises tweens by advancing frames by hand and reading the target's position or scale in
 * between. A test creates its own target, starts tweens through the static calls on Tween, tunes
 * them with chained setters and then steps the engine. The expected values rest on frames of a
 * quarter second, so a one-second tween needs four of them. Completion callbacks raise a counter
 * captured by reference, which ties them to the locals of the running test.
 */
#include "engine/Image.h"
#include "tests/engine/EngineFixture.h"

using engine::Ease;
using engine::GameObject;
using engine::Tween;
using engine::Vec3;

using TweenTest = EngineTest;

TEST_F(TweenTest, ReachesItsEndAndCompletesOnce) {
    GameObject* target = GameObject::Create("target");
    int completed = 0;
    // Linear is set explicitly because the halfway check needs progress proportional to time.
    Tween::MoveLocal(target, {100, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
    // Two frames cover 0.5 s of the 1 s move, so x is 100 * 0.5 = 50.
    Frames(2);
    EXPECT_FLOAT_EQ(target->localPosition().x, 50);
    EXPECT_EQ(completed, 0);
    Frames(2);
    EXPECT_EQ(target->localPosition(), (Vec3{100, 0, 0}));
    EXPECT_EQ(completed, 1);
    Frames(3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, FromAppliesTheStartAtOnceAndDelayHoldsIt) {
    GameObject* target = GameObject::Create("target");
    // The delay takes frames one and two. The third frame is 0.25 s into a 0.5 s tween, which
    // gives scale 0.5, and the fourth reaches 1.
    Tween::Scale(target, 1.0f, 0.5f).From(0.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    EXPECT_EQ(target->localScale(), (Vec3{0, 0, 0}));
    Frames(2);
    EXPECT_EQ(target->localScale(), (Vec3{0, 0, 0}));
    Frames(1);
    EXPECT_FLOAT_EQ(target->localScale().x, 0.5f);
    Frames(1);
    EXPECT_EQ(target->localScale(), Vec3::One());
}

TEST_F(TweenTest, KillStopsEveryTweenOfTheObjectWithOrWithoutCompleting) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "completing" : "not completing");
        GameObject* target = GameObject::Create("target");
        GameObject* other = GameObject::Create("other");
        int completed = 0;
        Tween::MoveLocal(target, {100, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
        Tween::Scale(target, 2.0f, 1.0f).OnComplete([&] { ++completed; });
        Tween::MoveLocal(other, {10, 0, 0}, 1.0f);
        Frames(1);
        // The count covers the move and the scale of this target; the tween on the other object is
        // neither counted nor stopped.
        EXPECT_EQ(Tween::Kill(target, complete), 2);
        EXPECT_EQ(completed, complete ? 2 : 0);
        const Vec3 stopped = target->localPosition();
        // One frame leaves the move partway, so x equals 100 exactly when the kill jumped to the
        // end. Comparing with the flag checks both passes in one line.
        EXPECT_EQ(stopped.x == 100, complete);
        // Five frames are 1.25 s, enough for the untouched one-second tween to arrive.
        Frames(5);
        EXPECT_EQ(target->localPosition(), stopped);
        EXPECT_EQ(completed, complete ? 2 : 0);
        EXPECT_EQ(other->localPosition(), (Vec3{10, 0, 0}));
        // Empties the scene so that the second pass does not share it with the objects of the
        // first.
        engine::Scene::Current().Clear();
    }
}

TEST_F(TweenTest, AKilledTweenOutlivesItsKillUntilTheNextStep) {
    GameObject* target = GameObject::Create("target");
    Tween& move = Tween::MoveLocal(target, {100, 0, 0}, 1.0f);
    // A weak pointer watches the tween's lifetime without prolonging it.
    const std::weak_ptr<Tween> weak = move.weak();
    Tween::Kill(target);
    ASSERT_FALSE(weak.expired()) << "the caller's reference still reads a stopped tween";
    EXPECT_FALSE(move.active());
    // Chaining onto a killed tween must still reach a live object, and a second kill must not
    // release it early. The release happens in the next step.
    move.OnComplete([] {});
    Tween::KillAll();
    EXPECT_FALSE(weak.expired());
    Frames(1);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(target->localPosition(), (Vec3{0, 0, 0}));
}

TEST_F(TweenTest, DiesWithItsTargetWithoutCompleting) {
    GameObject* target = GameObject::Create("target");
    auto* image = target->AddComponent<engine::Image>();
    int completed = 0;
    Tween::Fade(image, 0, 1.0f).OnComplete([&] { ++completed; });
    Tween::Shake(target, 1.0f, 10.0f).OnComplete([&] { ++completed; });
    Frames(1);
    GameObject::Destroy(target);
    // Six more frames pass the one-second end of both tweens, so a tween that had survived its
    // target would have completed by now.
    Frames(6);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, ACompletionMayStartTheNextTweenOfTheSameObject) {
    GameObject* target = GameObject::Create("target");
    // The callback adds a tween while the first one is finishing, so starting tweens from inside a
    // completion has to work.
    Tween::MoveLocal(target, {100, 0, 0}, 0.5f).OnComplete([target] {
        Tween::MoveLocal(target, {100, 100, 0}, 0.5f);
    });
    // Two frames for each half-second move, plus one to spare.
    Frames(5);
    EXPECT_EQ(target->localPosition(), (Vec3{100, 100, 0}));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheClockIsStopped) {
    GameObject* target = GameObject::Create("target");
    engine::Time::SetTimeScale(0);
    Tween::MoveLocal(target, {100, 0, 0}, 0.5f);
    // SetUpdate(true) lets this tween follow unscaled time, while the move above stays at its
    // start with the clock at scale 0.
    Tween::Scale(target, 2.0f, 0.5f).SetUpdate(true);
    Frames(3);
    EXPECT_EQ(target->localPosition(), (Vec3{0, 0, 0}));
    EXPECT_EQ(target->localScale(), (Vec3{2, 2, 2}));
}

TEST_F(TweenTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    // An ease that missed either end would make a tween jump at its start or stop short of its
    // target.
    for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::OutCubic, Ease::InBack, Ease::OutBack}) {
        EXPECT_NEAR(engine::Evaluate(ease, 0), 0, 1e-6) << static_cast<int>(ease);
        EXPECT_NEAR(engine::Evaluate(ease, 1), 1, 1e-6) << static_cast<int>(ease);
    }
    // Back easings overshoot: in-back dips below the start, out-back goes past the end.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.2f), 0);
    EXPECT_GT(engine::Evaluate(Ease::OutBack, 0.8f), 1);
}
