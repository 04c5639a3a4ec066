// The frame loop's clock: game time follows real time across idle waits, which last until input
// comes or the next timed thing is due; input of a frame sees that frame's clock.
#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "tests/engine/EngineFixture.h"

using engine::Coroutine;
using engine::GameObject;
using engine::Time;

namespace {

// A headless back end on a pretend wall clock: a frame that moves takes 1/60 s (or `stall`), an
// idle wait lasts until what it wakes for, or `input` seconds when it waits for input alone; each
// wait is written down (none: until input).
class PretendClock : public engine::HeadlessBackend {
public:
    double now = 0, last = 0;
    double stall = 1.0 / 60;
    double input = 0.5;
    std::vector<std::optional<double>> idleWaits;
    double FrameSeconds(const engine::Upcoming&) override { return now - std::exchange(last, now); }
    void Pace(bool animating, std::optional<double> wakeAfterSeconds) override {
        if (animating) {
            now += stall;
            return;
        }
        idleWaits.push_back(wakeAfterSeconds);
        now += wakeAfterSeconds.value_or(input);
    }
};

// Writes down the game time of every frame it sees.
class ClockReader : public engine::Component {
public:
    std::vector<double> times;
    void Update() override { times.push_back(Time::time()); }
};

// Checks the clock each frame for something due at a game time, as the game's own timers do.
class WakesAt : public engine::Component {
public:
    double at = 0;
    void Update() override { Time::WakeAt(at); }
};

// Starts the given sequence when pressed.
class PressStarter : public engine::Component, public engine::IPointerDownHandler {
public:
    std::function<Coroutine()> sequence;
    void OnPointerDown(engine::PointerEventData&) override { StartCoroutine(sequence()); }
};

}  // namespace

class FrameLoopTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        loop.reset();
        clock = std::make_unique<PretendClock>();
        loop = std::make_unique<engine::Engine>(*clock);
        reader = GameObject::Create("reader")->AddComponent<ClockReader>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        clock.reset();
    }
    std::unique_ptr<PretendClock> clock;
    ClockReader* reader = nullptr;
};

TEST_F(FrameLoopTest, GameTimeFollowsRealTimeAcrossIdleWaits) {
    loop->Run(10);
    ASSERT_EQ(clock->idleWaits.size(), 10u);
    for (const auto& wait : clock->idleWaits) EXPECT_FALSE(wait) << "with nothing due, only input ends a wait";
    // Nine waits of half a second for input came between the ten frames.
    EXPECT_NEAR(Time::unscaledTime(), 9 * 0.5, 1e-9);
    EXPECT_NEAR(Time::time(), Time::unscaledTime(), 1e-9);
}

TEST_F(FrameLoopTest, AStallWhileSomethingMovesIsNotReplayed) {
    clock->stall = 2.0;
    loop->RequestFrames(5);
    loop->Run(3);
    EXPECT_NEAR(Time::deltaTime(), Time::kMaximumDeltaTime, 1e-6);
}

TEST_F(FrameLoopTest, AnIdleWaitEndsWhenTheGamesNextTimerIsDue) {
    const struct {
        float timeScale;
        double due;  // game time
    } cases[] = {{1, 2.0}, {0.5f, 1.5}, {1, 0.7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.due);
        TearDown();
        SetUp();
        Time::SetTimeScale(c.timeScale);
        std::optional<double> due = c.due;
        Time::SetWakeUp([&] {
            if (due && Time::time() >= *due) due.reset();  // the timer fired in this frame
            return due;
        });
        loop->Run(12);
        bool ranWhenDue = false;
        for (double t : reader->times) ranWhenDue = ranWhenDue || std::abs(t - c.due) < 1e-6;
        EXPECT_TRUE(ranWhenDue) << "a frame runs at the moment the timer is due";
        ASSERT_FALSE(clock->idleWaits.empty());
        EXPECT_NEAR(clock->idleWaits.front().value_or(-1), c.due / c.timeScale, 1e-9) << "the first wait lasts until the timer";
        EXPECT_NEAR(Time::time(), Time::unscaledTime() * c.timeScale, 1e-6);
    }
}

TEST_F(FrameLoopTest, AWaitStartedFromAPointerHandlerWaitsFromThatFrame) {
    const struct {
        const char* name;
        std::function<engine::WaitAwaiter()> wait;
        int frames;
    } cases[] = {
        {"the next frame", [] { return engine::NextFrame(); }, 1},
        {"two frames", [] { return engine::WaitForFrames(2); }, 2},
        {"a second at four frames a second", [] { return engine::WaitForSeconds(1); }, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        GameObject* root = GameObject::Create("UIRoot");
        root->AddComponent<engine::Canvas>();
        GameObject* button = GameObject::Create("button", root);
        button->AddComponent<engine::Image>();
        std::uint64_t pressed = 0, resumed = 0;
        button->AddComponent<PressStarter>()->sequence = [&]() -> Coroutine {
            pressed = Time::frameCount();
            co_await c.wait();
            resumed = Time::frameCount();
        };
        clock->PointerDown(0, 0);
        for (int i = 0; i < 8; ++i) {
            clock->now += 0.25;
            loop->Frame();
        }
        ASSERT_NE(pressed, 0u);
        EXPECT_EQ(resumed - pressed, static_cast<std::uint64_t>(c.frames));
    }
}

// Waits on a clock that no frame needs to see let the loop sleep; what needs frames keeps them coming.
TEST_F(FrameLoopTest, TheLoopSleepsUntilTheNextTimedThingIsDue) {
    struct Case {
        const char* name;
        std::function<void(GameObject*)> start;
        std::optional<double> firstWait;  // none: the loop keeps drawing frames first
    };
    const std::vector<Case> cases = {
        {"a sequence waiting two seconds",
         [](GameObject* host) {
             host->AddComponent<PressStarter>()->StartCoroutine([]() -> Coroutine { co_await engine::WaitForSeconds(2); }());
         },
         2.0},
        {"a sequence waiting two real seconds at half speed",
         [](GameObject* host) {
             Time::SetTimeScale(0.5f);
             host->AddComponent<PressStarter>()->StartCoroutine([]() -> Coroutine { co_await engine::WaitForSecondsRealtime(2); }());
         },
         2.0},
        {"a tween in its delay", [](GameObject* host) { engine::Tween::Scale(host, 2.0f, 1).SetDelay(3); }, 3.0},
        {"a timer tween", [](GameObject* host) { engine::Tween::Delay(host, 1.5f); }, 1.5},
        {"a component that checks the clock", [](GameObject* host) { host->AddComponent<WakesAt>()->at = 4; }, 4.0},
        {"a moving tween", [](GameObject* host) { engine::Tween::Scale(host, 2.0f, 1); }, std::nullopt},
        {"a sequence waiting a frame",
         [](GameObject* host) {
             host->AddComponent<PressStarter>()->StartCoroutine([]() -> Coroutine { co_await engine::WaitForFrames(3); }());
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.start(GameObject::Create("host"));
        loop->Run(1);
        if (c.firstWait) {
            ASSERT_EQ(clock->idleWaits.size(), 1u);
            EXPECT_NEAR(clock->idleWaits[0].value_or(-1), *c.firstWait, 1e-6);
        } else {
            EXPECT_TRUE(clock->idleWaits.empty()) << "the next frame came at the frame rate";
        }
    }
}

TEST_F(FrameLoopTest, AClipHeldAtSpeedZeroNeedsNoFrames) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->loop = true;
    clip->length = 1;
    clip->curves.push_back({"", engine::AnimationClip::Property::Rotation, {{0, 0}, {1, 90}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.emplace_back("Turn", clip);
    auto* animator = GameObject::Create("turner")->AddComponent<engine::Animator>();
    animator->controller = controller;
    animator->Play("Turn");
    loop->Run(3);
    EXPECT_TRUE(clock->idleWaits.empty()) << "a playing loop draws every frame";
    animator->speed = 0;
    loop->Run(3);
    EXPECT_EQ(clock->idleWaits.size(), 3u) << "held still, it lets the loop wait for input";
}

TEST_F(FrameLoopTest, ASlowEndlessTurnWakesTheLoopAtItsOwnRateAndNeverRests) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->loop = true;
    clip->length = 2;
    clip->curves.push_back({"", engine::AnimationClip::Property::Rotation, {{0, 0}, {2, -360}}});
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->states.emplace_back("Turn", clip);
    GameObject* turner = GameObject::Create("turner");
    auto* animator = turner->AddComponent<engine::Animator>();
    animator->controller = controller;
    animator->restsWhenIdle = false;
    animator->frameRate = 8;
    animator->Play("Turn");
    // Left alone far past the time after which a decorative loop rests, and past several whole turns.
    loop->Run(static_cast<std::uint64_t>((engine::Animator::kRestAfterSeconds + 6) * 8));
    ASSERT_FALSE(clock->idleWaits.empty());
    for (const auto& wait : clock->idleWaits) EXPECT_NEAR(wait.value_or(-1), 1.0 / 8, 1e-3) << "a wait of one frame at its rate";
    const float before = turner->localRotation();
    loop->Run(2);
    EXPECT_NE(turner->localRotation(), before) << "still turning";
}

// A clip asks for frames only while its look changes, at its own rate when it has one; where it holds still
// the loop sleeps until the hold ends, and the clip shows its keys' values on either side.
TEST_F(FrameLoopTest, AClipSleepsThroughItsHoldsAndShowsItsOwnRate) {
    struct Case {
        const char* name;
        float rate;
    };
    for (const Case c : {Case{"every frame", 0}, Case{"a rate of its own", 20}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->length = 3;
        clip->frameRate = c.rate;
        clip->curves.push_back({"", engine::AnimationClip::Property::ScaleX, {{0, 1}, {0.5, 2}, {2, 2}, {2.5, 1}, {3, 1}}});
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->states.emplace_back("Pulse", clip);
        GameObject* pulser = GameObject::Create("pulser");
        auto* animator = pulser->AddComponent<engine::Animator>();
        animator->controller = controller;
        animator->Play("Pulse");
        std::vector<double> changes;
        float before = pulser->localScale().x;
        double heldFrom = -1;
        while (Time::time() < 3.2) {
            loop->Run(1);
            const float now = pulser->localScale().x;
            if (now != before) changes.push_back(Time::time());
            if (now == 2 && heldFrom < 0) heldFrom = Time::time();
            before = now;
        }
        EXPECT_FLOAT_EQ(pulser->localScale().x, 1) << "ends on its last key";
        ASSERT_GT(heldFrom, 0) << "reaches the held value";
        const bool slept = std::any_of(clock->idleWaits.begin(), clock->idleWaits.end(), [&](const auto& wait) {
            return wait && std::abs(*wait - (2 - heldFrom)) < 1e-3;
        });
        EXPECT_TRUE(slept) << "one wait from the start of the hold to its end";
        for (double t : changes) EXPECT_TRUE(t < 0.5 + 0.1 || (t > 2 && t < 2.5 + 0.1)) << "a change at " << t;
        const std::size_t most = c.rate > 0 ? static_cast<std::size_t>(c.rate * 1.0) + 4 : 64;
        EXPECT_LE(changes.size(), most) << "the two moves of half a second";
        EXPECT_GE(changes.size(), c.rate > 0 ? 10u : 50u);
    }
}

// Tweens of one rate started apart share its beats: the loop wakes on each beat, not once per tween; each
// still shows its curve at the frame's time and ends on its end value when it is due.
TEST_F(FrameLoopTest, TweensOfTheirOwnRateWakeTheLoopOnSharedBeatsAndKeepTheirTiming) {
    constexpr float rate = 10;
    GameObject* early = GameObject::Create("early");
    GameObject* late = GameObject::Create("late");
    engine::Tween::Scale(early, 2.0f, 1).SetEase(engine::Ease::Linear).SetFrameRate(rate);
    loop->Run(1);       // shown at 0; the loop sleeps until the next beat
    clock->now = 0.05;  // but a frame comes halfway there (input), and the second tween starts off the beat
    engine::Tween::Scale(late, 3.0f, 1).SetEase(engine::Ease::Linear).SetFrameRate(rate);
    clock->idleWaits.clear();
    reader->times.clear();
    bool onCurve = true;
    while (engine::Tween::ActiveCount() > 0 && Time::unscaledTime() < 2) {
        loop->Run(1);
        const double t = Time::time();
        const bool onBeat = std::abs(t * rate - std::round(t * rate)) < 1e-3;
        EXPECT_TRUE(onBeat || t < 0.06) << "a frame at " << t;
        if (onBeat && t < 1) onCurve = onCurve && std::abs(early->localScale().x - (1 + t)) < 1e-3;
    }
    EXPECT_TRUE(onCurve) << "a value shown on a beat is the curve's at that time";
    EXPECT_NEAR(Time::time(), 1, 1e-4) << "both end when due";
    EXPECT_FLOAT_EQ(early->localScale().x, 2);
    EXPECT_FLOAT_EQ(late->localScale().x, 3);
    // The frame halfway, then one a beat: tweens out of step would wake the loop twice a beat.
    EXPECT_LE(reader->times.size(), 1u + 10u);
    // The last wait, after both ended, is for input.
    ASSERT_FALSE(clock->idleWaits.empty());
    for (std::size_t i = 0; i + 1 < clock->idleWaits.size(); ++i)
        EXPECT_LE(clock->idleWaits[i].value_or(1), 1.0 / rate + 1e-6) << "the loop sleeps between beats";
}

TEST_F(FrameLoopTest, ASequenceThatOnlyLooksAtInputLetsTheLoopWaitForInput) {
    int resumed = 0;
    // The count comes in as a parameter: a coroutine keeps its parameters, not the lambda that made it.
    GameObject::Create("host")->AddComponent<PressStarter>()->StartCoroutine([](int& count) -> Coroutine {
        for (;;) {
            co_await engine::NextInputFrame();
            ++count;
        }
    }(resumed));
    loop->Run(4);
    ASSERT_EQ(clock->idleWaits.size(), 4u);
    for (const auto& wait : clock->idleWaits) EXPECT_FALSE(wait) << "only input ends the wait";
    EXPECT_EQ(resumed, 4) << "yet it looks at every frame that comes";
}
