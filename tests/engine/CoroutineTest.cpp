/*
 * Runs coroutines on a headless engine and checks on which frame they resume, what ends them and
 * what happens to nested ones. A Runner component starts the test's sequence from its Start, so
 * nothing happens until the test runs its first frame. The sequences write into locals of the test
 * by reference, and the test compares these afterwards. With a quarter of a second per frame,
 * waiting times turn into exact frame numbers. Tests that loop over cases rebuild the engine for
 * each case.
 */
#include <functional>
#include <stdexcept>

#include "engine/Component.h"
#include "tests/engine/EngineFixture.h"

using engine::Coroutine;

namespace {

// Starts the given sequence in Start and counts its own Updates.
class Runner : public engine::Component {
public:
    // Kept here for as long as the component lives: a coroutine made from a lambda reads its
    // captures through the lambda object, which must therefore outlast the waits.
    std::function<Coroutine(Runner&)> sequence;
    engine::CoroutineHandle handle;
    int updates = 0;
    void Start() override {
        // A Runner without a sequence just counts its updates, or serves as an owner for
        // coroutines started from outside.
        if (sequence) handle = StartCoroutine(sequence(*this));
    }
    void Update() override { ++updates; }
};

Runner* MakeRunner(std::function<Coroutine(Runner&)> sequence, const char* name = "runner") {
    auto* runner = engine::GameObject::Create(name)->AddComponent<Runner>();
    // Setting this after AddComponent is early enough because Start runs in the next frame, not
    // inside AddComponent.
    runner->sequence = std::move(sequence);
    return runner;
}

std::uint64_t Frame() { return engine::Time::frameCount(); }

}  // namespace

using CoroutineTest = EngineTest;

TEST_F(CoroutineTest, WaitsResumeOnTheFrameTheirTimeIsReached) {
    // The sequence starts in Start of frame 1, at game time 0.25.
    struct Case {
        const char* name;
        // A function rather than a ready awaiter: the table is built before the engine is renewed,
        // and the wait must begin when the sequence reaches it.
        std::function<engine::WaitAwaiter()> wait;
        float timeScale;
        std::uint64_t resumeFrame;
    };
    // The resume frame follows from the start: 0.25 + 0.5 = 0.75 s is frame 3. At half speed a
    // frame adds 0.125 s, so the wait runs from 0.125 to 0.625 s, which is frame 5.
    const std::vector<Case> cases = {
        {"half a second", [] { return engine::WaitForSeconds(0.5f); }, 1, 3},
        {"zero seconds waits for the next frame", [] { return engine::WaitForSeconds(0); }, 1, 2},
        {"half a second at half speed", [] { return engine::WaitForSeconds(0.5f); }, 0.5f, 5},
        {"real seconds ignore the time scale", [] { return engine::WaitForSecondsRealtime(0.5f); }, 0, 3},
        {"two frames", [] { return engine::WaitForFrames(2); }, 1, 3},
        {"zero frames is one frame", [] { return engine::WaitForFrames(0); }, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The expected frames are counted from a new engine. The fixture has already set one up,
        // so it is taken down first; the last one is left to the fixture's own TearDown.
        TearDown();
        SetUp();
        engine::Time::SetTimeScale(c.timeScale);
        // Stays 0 if the sequence has not resumed within the eight frames, which matches no case.
        std::uint64_t resumed = 0;
        MakeRunner([&](Runner&) -> Coroutine {
            co_await c.wait();
            resumed = Frame();
        });
        Frames(8);
        EXPECT_EQ(resumed, c.resumeFrame);
    }
}

TEST_F(CoroutineTest, EndOfFrameRunsAfterEveryUpdateOfThatFrame) {
    std::vector<int> seen;
    // Captured by reference and filled in below; the sequence first reads it during a frame, when
    // it is no longer null.
    Runner* counter = nullptr;
    MakeRunner([&](Runner&) -> Coroutine {
        for (int i = 0; i < 3; ++i) {
            co_await engine::WaitForEndOfFrame();
            seen.push_back(counter->updates);
        }
    });
    // Updated after the sequence's own object, yet before the sequence's end of frame.
    counter = MakeRunner(nullptr, "counter");
    Frames(4);
    // Resuming before the counter's Update would give 0, 1, 2 instead.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(CoroutineTest, StopsForGoodWhenItsObjectIsDeactivatedOrDestroyed) {
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
        TearDown();
        SetUp();
        int steps = 0;
        Runner* runner = MakeRunner([&](Runner&) -> Coroutine {
            for (;;) {
                ++steps;
                co_await engine::NextFrame();
            }
        });
        // The first step is taken in Start and the others in frames 2 and 3, so three frames make
        // three steps.
        Frames(3);
        EXPECT_EQ(steps, 3);
        if (destroy) engine::GameObject::Destroy(runner->gameObject());
        else runner->gameObject()->SetActive(false);
        Frames(3);
        // Activating the object again must neither wake the old sequence nor call Start a second
        // time, or steps would grow past 3.
        if (!destroy) runner->gameObject()->SetActive(true);
        Frames(3);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(engine::CoroutineRunner::Instance().count(), 0u);
    }
}

TEST_F(CoroutineTest, StopCoroutineEndsOnlyThatSequence) {
    int a = 0, b = 0;
    // The counter is a parameter and nothing is captured, so the coroutine does not depend on this
    // lambda object.
    auto counting = [](int& counter) -> Coroutine {
        for (;;) {
            ++counter;
            co_await engine::NextFrame();
        }
    };
    Runner* runner = MakeRunner(nullptr);
    Frames(1);
    const engine::CoroutineHandle first = runner->StartCoroutine(counting(a));
    runner->StartCoroutine(counting(b));
    Frames(2);
    runner->StopCoroutine(first);
    Frames(2);
    // Both count once when started and once in each of two frames, making 3; only b goes on for
    // two more.
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
}

namespace {
Coroutine Leaf(std::vector<std::string>& log) {
    log.push_back("leaf start " + std::to_string(Frame()));
    co_await engine::WaitForFrames(2);
    log.push_back("leaf end " + std::to_string(Frame()));
}
Coroutine Middle(std::vector<std::string>& log) {
    log.push_back("middle start " + std::to_string(Frame()));
    // Awaiting another coroutine starts it at once, in the same frame, and this one continues when
    // it has finished.
    co_await Leaf(log);
    co_await engine::WaitForSeconds(0.25f);
    log.push_back("middle end " + std::to_string(Frame()));
}
// Finishes without ever waiting; its caller must carry on in the same frame, which is why the
// expected log still has "middle start 1".
Coroutine Instant(std::vector<std::string>& log) {
    log.push_back("instant");
    co_return;
}
}  // namespace

TEST_F(CoroutineTest, NestedSequencesRunInPlaceAndResumeTheirCaller) {
    std::vector<std::string> log;
    MakeRunner([&](Runner&) -> Coroutine {
        co_await Instant(log);
        co_await Middle(log);
        log.push_back("outer end " + std::to_string(Frame()));
    });
    Frames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"instant", "middle start 1", "leaf start 1", "leaf end 3", "middle end 4",
                                             "outer end 4"}));
}

TEST_F(CoroutineTest, StoppingTheCallerAlsoEndsTheNestedSequence) {
    std::vector<std::string> log;
    Runner* runner = MakeRunner([&](Runner&) -> Coroutine {
        co_await Middle(log);
        log.push_back("outer end");
    });
    // Stops at frame 2, while Leaf is still waiting for frame 3. Had the nested sequence survived
    // its caller, "leaf end 3" would appear.
    Frames(2);
    runner->StopAllCoroutines();
    Frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"middle start 1", "leaf start 1"}));
}

TEST_F(CoroutineTest, ASequenceMayDestroyItsOwnObject) {
    int after = 0;
    MakeRunner([&](Runner& self) -> Coroutine {
        co_await engine::NextFrame();
        // The sequence is running while it destroys its own owner; the wait that follows must
        // never return.
        engine::GameObject::Destroy(self.gameObject());
        co_await engine::NextFrame();
        ++after;
    });
    Frames(5);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(engine::Scene::Current().objectCount(), 0u);
}

namespace {
// A screen whose sequence fails half-way, inside a nested step.
class FailingScreen : public engine::Component {
public:
    static Coroutine Step() {
        co_await engine::NextFrame();
        // Thrown after a wait, so Start has long returned and cannot catch it: the error passes
        // through the awaiting coroutine and ends up in the log.
        throw std::runtime_error("no such child");
    }
    void Start() override {
        // The lambda object is gone at the end of this statement; that does no harm because it
        // captures nothing.
        StartCoroutine([]() -> Coroutine { co_await Step(); }());
    }
};
}  // namespace

TEST_F(CoroutineTest, AFailingSequenceIsLoggedWithTheComponentAndObjectItBelongsTo) {
    LogLines failures(engine::LogType::Exception);
    engine::GameObject* root = engine::GameObject::Create("UIRoot");
    engine::GameObject::Create("GameOverUI", root)->AddComponent<FailingScreen>();
    Frames(3);
    ASSERT_EQ(failures.lines.size(), 1u);
    EXPECT_EQ(failures.lines.front(), "coroutine of (anonymous namespace)::FailingScreen on /UIRoot/GameOverUI: no such child");
    EXPECT_EQ(engine::CoroutineRunner::Instance().count(), 0u) << "the failed sequence is over";
}

namespace {

// The frame and the scale of the object at which a scale tween's end is seen.
struct TweenEnd {
    std::uint64_t frame = 0;
    float scale = -1;
    bool operator==(const TweenEnd&) const = default;
};

}  // namespace

TEST_F(CoroutineTest, ASequenceWaitingForATweenGoesOnWhereTheTweensCompletionRuns) {
    engine::GameObject* byCallback = engine::GameObject::Create("by callback");
    TweenEnd called;
    // 0.6 s is no whole number of quarter-second steps, so the last step overshoots; the scale
    // seen must still be exactly 2.
    engine::Tween::Scale(byCallback, 2.0f, 0.6f).OnComplete([&] { called = {Frame(), byCallback->localScale().x}; });
    TweenEnd awaited;
    std::vector<std::string> order;
    MakeRunner([&](Runner& self) -> Coroutine {
        co_await engine::WaitForTween(engine::Tween::Scale(self.gameObject(), 2.0f, 0.6f));
        awaited = {Frame(), self.gameObject()->localScale().x};
        // Started inside the tween's step, a sequence still runs up to its first wait at once.
        order.push_back("resumed");
        co_await engine::WaitForTween(engine::Tween::Scale(self.gameObject(), 1.0f, 0.3f));
        order.push_back("second tween ended");
    });
    Frames(8);
    EXPECT_EQ(awaited, called);
    // Had neither end been reached, both records would hold their defaults and compare equal; this
    // check rules that out.
    EXPECT_EQ(awaited.scale, 2.0f);
    EXPECT_EQ(order, (std::vector<std::string>{"resumed", "second tween ended"}));
    EXPECT_EQ(engine::CoroutineRunner::Instance().count(), 0u);
}

TEST_F(CoroutineTest, ATweenWaitEndsWithItsSequenceWhateverBecomesOfTheTween) {
    struct Case {
        const char* name;
        std::function<void(Runner&, engine::Tween&)> meanwhile;
        bool resumed;
    };
    const std::vector<Case> cases = {
        {"the tween is completed at once", [](Runner&, engine::Tween& tween) { tween.Kill(true); }, true},
        {"the tween is killed: the sequence waits", [](Runner&, engine::Tween& tween) { tween.Kill(); }, false},
        // The tween ends after its sequence has gone: nothing is resumed.
        {"the sequence is stopped", [](Runner& runner, engine::Tween&) { runner.StopAllCoroutines(); }, false},
        {"its object is deactivated", [](Runner& runner, engine::Tween&) { runner.gameObject()->SetActive(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // A separate object, so that deactivating the runner's object leaves the tween's target
        // alone.
        engine::GameObject* target = engine::GameObject::Create("target");
        // Held weakly, so the test does not keep the tween alive itself. It lasts 1 s, so it still
        // exists when it is locked during and after the first frame.
        std::weak_ptr<engine::Tween> tween = engine::Tween::Scale(target, 2.0f, 1.0f).weak();
        bool resumed = false;
        Runner* runner = MakeRunner([&](Runner&) -> Coroutine {
            co_await engine::WaitForTween(*tween.lock());
            resumed = true;
        });
        Frames(1);
        c.meanwhile(*runner, *tween.lock());
        // Two seconds, well past the tween's own end, so a tween left running completes after its
        // sequence has gone.
        Frames(8);
        EXPECT_EQ(resumed, c.resumed);
    }
}
