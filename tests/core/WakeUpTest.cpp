// The running game tells an idle frame loop when its scheduler's next timer is due.
#include "core/PlayerData.h"
#include "core/Scheduler.h"
#include "game/GameScene.h"
#include "tests/core/CoreFixture.h"
#include "tests/support/GameComponents.h"

namespace {

// Gives the timers an object to be bound to; the calls themselves do nothing.
struct Ping {
    void Call() {}
};

class WakeUpTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        RegisterGameComponents();
        engine::PlayerPrefs::SetInt(PlayerData::kKeyTutorials, 1);
        GameScene::Build({});
        Frames(1);
        // Drops whatever start-up scheduled, so that the test sees only its own entries.
        Scheduler::Instance().Clear();
    }
    Ping ping;
};

}  // namespace

TEST_F(WakeUpTest, AnIdleLoopWakesWhenTheSchedulersNextEntryIsDue) {
    EXPECT_EQ(engine::Time::SecondsToWakeUp(), std::nullopt) << "an empty scheduler has nothing to wake for";
    Scheduler::Instance().AddTimer(3, false, OnScheduler::Bind(&ping, &Ping::Call));
    Scheduler::Instance().AddTimer(7, true, OnScheduler::Make(&ping, 2, [] {}));
    ASSERT_TRUE(engine::Time::SecondsToWakeUp());
    // Of the timers at 3 and 7 seconds the earlier one decides.
    EXPECT_NEAR(*engine::Time::SecondsToWakeUp(), 3, 1e-5);
    engine::Time::SetTimeScale(0.5f);
    // The 3 seconds are game time: at scale 0.5 they last 3 / 0.5 = 6 real seconds.
    EXPECT_NEAR(*engine::Time::SecondsToWakeUp(), 6, 1e-5) << "game time runs at half speed";
    Scheduler::Instance().AddFrame(2, false, OnScheduler::Make(&ping, 3, [] {}));
    // A pending frame entry outranks the timers, even with two frames to go.
    EXPECT_EQ(engine::Time::SecondsToWakeUp(), 0.0) << "a frame callback wants the next frame at once";
}
