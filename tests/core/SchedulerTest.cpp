/*
 * Drives the scheduler by hand to pin down when its callbacks run. Step advances the engine clock
 * and then ticks the scheduler, and Counter records the calls, so frame entries, timers and
 * updaters can be compared on one timeline. A step is a quarter of a second: four of them make a
 * one-second timer due. Callbacks are matched by target and method, so a freshly bound one can
 * remove an entry added earlier.
 */
#include "core/Scheduler.h"
#include "tests/core/CoreFixture.h"

namespace {

// A target whose methods count their calls.
struct Counter {
    int a = 0, b = 0;
    // When set, the calls are also listed by name; two counters may share one list to show their
    // relative order.
    std::vector<std::string>* order = nullptr;
    void A() {
        ++a;
        if (order) order->push_back("A");
    }
    void B() {
        ++b;
        if (order) order->push_back("B");
    }
};

class SchedulerTest : public CoreTest {
protected:
    // One frame: the clock advances, then the scheduler steps (as Main does in its Update).
    void Step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The clock moves first so that a timer falling due in this frame is seen by the same
            // Tick.
            engine::Time::Advance(kStep);
            scheduler.Tick();
        }
    }
    Scheduler scheduler;
    Counter counter;
    OnScheduler A() { return OnScheduler::Bind(&counter, &Counter::A); }
    OnScheduler B() { return OnScheduler::Bind(&counter, &Counter::B); }
};

}  // namespace

TEST_F(SchedulerTest, FrameEntriesRunOnTheNthStepAndLoopingOnesEveryPeriod) {
    struct Case {
        std::uint32_t frame;
        bool loop;
        int callsAfterSixSteps;
    };
    // A frame number of 0 behaves like 1. Over six steps a loop of 2 runs on steps 2, 4 and 6,
    // giving 3 calls, while a loop of 0 runs on every step, giving 6.
    for (const Case c : {Case{3, false, 1}, Case{0, false, 1}, Case{1, false, 1}, Case{2, true, 3}, Case{0, true, 6}}) {
        SCOPED_TRACE(std::to_string(c.frame) + (c.loop ? " looping" : " once"));
        scheduler.Clear();
        counter = {};
        scheduler.AddFrame(c.frame, c.loop, A());
        // Stops on the step where the first call is due; the second Step call then completes the
        // six. For frame 3 that is 3 + 3, for frame 0 it is 1 + 5.
        Step(c.frame == 0 ? 1 : c.frame);
        EXPECT_EQ(counter.a, 1) << "due on that step";
        Step(6 - (c.frame == 0 ? 1 : c.frame));
        EXPECT_EQ(counter.a, c.callsAfterSixSteps);
    }
}

TEST_F(SchedulerTest, AFrameCallbackThatAddsItselfAgainRunsOncePerStepUntilRemoved) {
    struct CountDown {
        Scheduler* scheduler;
        int ticks = 0;
        void Tick() {
            ++ticks;
            // The entry added during the callback must wait for the next step. If it ran in the
            // current one, a single Tick would never finish.
            scheduler->AddFrame(1, false, OnScheduler::Bind(this, &CountDown::Tick));
        }
    } countdown{&scheduler};
    scheduler.AddFrame(1, false, OnScheduler::Bind(&countdown, &CountDown::Tick));
    Step(5);
    EXPECT_EQ(countdown.ticks, 5);
    scheduler.RemoveFrame(OnScheduler::Bind(&countdown, &CountDown::Tick));
    Step(3);
    EXPECT_EQ(countdown.ticks, 5);
    EXPECT_EQ(scheduler.FrameCount(), 0u);
}

TEST_F(SchedulerTest, RemovingACallbackAddedTwiceRemovesOneEntry) {
    scheduler.AddFrame(2, false, A());
    scheduler.AddFrame(2, false, A());
    scheduler.RemoveFrame(A());
    // Both entries were due on step 2; the third step shows that no second call is left over.
    Step(3);
    EXPECT_EQ(counter.a, 1);
}

TEST_F(SchedulerTest, TimersAreOnePerCallbackDelayAndLoopFlag) {
    scheduler.AddTimer(1.0f, false, A());
    scheduler.AddTimer(1.0f, false, A());
    EXPECT_EQ(scheduler.TimerCount(), 1u) << "the same callback, delay and flag";
    scheduler.AddTimer(2.0f, false, A());
    scheduler.AddTimer(1.0f, true, A());
    EXPECT_EQ(scheduler.TimerCount(), 3u);
    // Takes away one matching timer, the first added. The two-second timer and the one-second loop
    // remain, so there is one call at 1 s and two more at 2 s.
    scheduler.RemoveTimer(A());
    EXPECT_EQ(scheduler.TimerCount(), 2u);
    Step(4);
    EXPECT_EQ(counter.a, 1) << "the looping one is due after a second; the first one was removed";
    Step(4);
    EXPECT_EQ(counter.a, 3) << "the two-second one and the loop's second period";
    scheduler.RemoveTimer(OnScheduler());
    EXPECT_EQ(scheduler.TimerCount(), 1u) << "an empty callback removes nothing";
}

TEST_F(SchedulerTest, ACallbackRemovedBeforeItIsDueIsNeverCalled) {
    scheduler.AddFrame(2, false, A());
    scheduler.AddTimer(0.5f, false, B());
    // Both entries fall due on step 2, the timer at 0.5 s, so they are removed one step ahead.
    Step(1);
    scheduler.RemoveFrame(A());
    scheduler.RemoveTimer(B());
    Step(8);
    EXPECT_EQ(counter.a + counter.b, 0);
}

TEST_F(SchedulerTest, AnOverdueLoopCatchesUpOnePeriodPerStep) {
    scheduler.AddTimer(0.25f, true, A());
    engine::Time::Advance(0.25);
    engine::Time::Advance(0.25);
    engine::Time::Advance(0.25);  // three periods passed without a step
    scheduler.Tick();
    EXPECT_EQ(counter.a, 1);
    scheduler.Tick();
    scheduler.Tick();
    EXPECT_EQ(counter.a, 3);
    // The clock stands at 0.75 s and the fourth period ends at 1 s, so nothing is due.
    scheduler.Tick();
    EXPECT_EQ(counter.a, 3) << "caught up: the next period is still ahead";
}

TEST_F(SchedulerTest, WithinAStepFramesRunBeforeTimersBeforeUpdatersAndLaterEntriesFirst) {
    std::vector<std::string> order;
    Counter second;
    counter.order = second.order = &order;
    scheduler.AddUpdator(OnScheduler::Bind(&second, &Counter::A));
    scheduler.AddTimer(0, false, B());
    scheduler.AddFrame(1, false, A());
    scheduler.AddFrame(1, false, OnScheduler::Bind(&second, &Counter::B));
    Step(1);
    // The names repeat across the two counters. Read in order they are second's B and counter's A
    // as frame entries, counter's B as the timer, and second's A as the updater.
    EXPECT_EQ(order, (std::vector<std::string>{"B", "A", "B", "A"}));
}

TEST_F(SchedulerTest, AStoppedClockHoldsTimersButNotFrames) {
    engine::Time::SetTimeScale(0);
    scheduler.AddTimer(0.5f, false, A());
    scheduler.AddFrame(1, false, B());
    // With a time scale of 0 the timer's clock never reaches 0.5 s, however many steps pass. The
    // frame entry counts steps, so it still runs, once because it does not loop.
    Step(10);
    EXPECT_EQ(counter.a, 0);
    EXPECT_EQ(counter.b, 1);
}
