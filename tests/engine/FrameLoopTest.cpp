// The frame loop's clock: game time follows real time across idle waits, which end when the
// game's next timer is due; input of a frame sees that frame's clock.
#include <optional>

#include "engine/Canvas.h"
#include "engine/Image.h"
#include "tests/engine/EngineFixture.h"

using engine::Coroutine;
using engine::GameObject;
using engine::Time;

namespace {

// A headless back end on a pretend wall clock: a frame that moves takes 1/60 s (or `stall`),
// an idle wait takes its whole timeout, and each wait is written down.
class PretendClock : public engine::HeadlessBackend {
public:
    double now = 0, last = 0;
    double stall = 1.0 / 60;
    std::vector<double> idleWaits;
    double FrameSeconds() override { return now - std::exchange(last, now); }
    void Pace(bool animating, double idleTimeoutSeconds) override {
        if (animating) {
            now += stall;
            return;
        }
        idleWaits.push_back(idleTimeoutSeconds);
        now += idleTimeoutSeconds;
    }
};

// Writes down the game time of every frame it sees.
class ClockReader : public engine::Component {
public:
    std::vector<double> times;
    void Update() override { times.push_back(Time::time()); }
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
    // Nine waits of half a second came between the ten frames.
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
        for (double wait : clock->idleWaits) EXPECT_LE(wait, 0.5 + 1e-9) << "no wait is longer than the idle timeout";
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
