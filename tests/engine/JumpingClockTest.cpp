// The headless clock that jumps over idle frames plays what happens at the same clock times as plain
// stepping: the frame in which a wait ends is one step long, so a tween started in it runs as stepped.
#include <vector>

#include "tests/engine/EngineFixture.h"

using engine::Coroutine;
using engine::GameObject;
using engine::Time;
using engine::Tween;

namespace {

// After a wait, starts a delayed tween and writes down when it ends.
class WaitThenTween : public engine::Component {
public:
    float wait = 0;
    std::vector<double> ended;
    void Start() override { StartCoroutine(Run()); }

private:
    Coroutine Run() {
        co_await engine::WaitForSeconds(wait);
        Tween::Scale(gameObject(), 2.0f, 0.5f).SetDelay(0.3f).OnComplete([this] { ended.push_back(Time::time()); });
    }
};

}  // namespace

using JumpingClockTest = EngineTest;

TEST_F(JumpingClockTest, ATweenStartedWhenAWaitEndsEndsAtTheSteppedTime) {
    for (const float wait : {0.25f, 0.5f, 2.0f, 3.1f}) {
        SCOPED_TRACE(wait);
        std::vector<double> ends[2];
        std::uint64_t frames[2] = {};
        for (const bool jumping : {false, true}) {
            TearDown();
            SetUp();
            backend->SetJumping(jumping);
            auto* player = GameObject::Create("player")->AddComponent<WaitThenTween>();
            player->wait = wait;
            for (int i = 0; i < 100 && player->ended.empty(); ++i) loop->Frame();
            ends[jumping] = player->ended;
            frames[jumping] = Time::frameCount();
        }
        ASSERT_EQ(ends[0].size(), 1u);
        EXPECT_EQ(ends[1], ends[0]);
        if (wait >= 2) {
            EXPECT_LT(frames[1], frames[0]);
        }
    }
}
