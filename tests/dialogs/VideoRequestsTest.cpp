// A screen's rewarded videos: each answer it waits for comes once, and nothing else reaches it.
#include <string>
#include <vector>

#include "platform/GameADManager.h"
#include "tests/dialogs/DialogFixture.h"
#include "ui/VideoRequests.h"

namespace {

class VideoRequestsTest : public DialogTest {
protected:
    // Declared before videos, whose callback writes into it: members are destroyed in reverse
    // order, so the list outlives the callback.
    std::vector<std::string> heard;
    VideoRequests videos{[this](const std::string& placement, bool watched) {
        heard.push_back((watched ? "watched " : "failed ") + placement);
    }};
};

TEST_F(VideoRequestsTest, TheAnswerOfAnAskedVideoComesOnceWhetherItIsWatchedFailedOrNeverAnswered) {
    enum class Sdk { Watched, ClosedEarly, Silent };
    struct Case {
        const char* name;
        Sdk sdkAnswer;
        const char* heard;
    };
    const std::vector<Case> cases = {
        {"watched", Sdk::Watched, "watched revive"},
        {"closed early", Sdk::ClosedEarly, "failed revive"},
        {"never answered", Sdk::Silent, "failed revive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so what the last case heard must not count in this one.
        heard.clear();
        videos.Ask("revive");
        EXPECT_TRUE(videos.Waiting("revive"));
        // With no answer from the SDK, passing time alone ends the wait; running one second over
        // the limit makes sure that it is crossed.
        if (c.sdkAnswer == Sdk::Silent) game.RunFor(GameADManager::kVideoAnswerSeconds + 1);
        else FinishVideo(c.sdkAnswer == Sdk::Watched);
        // Leaves time for a second answer to turn up: it would be another entry in the list and
        // fail the comparison.
        game.RunFor(0.2);
        EXPECT_EQ(heard, std::vector<std::string>{c.heard});
        EXPECT_FALSE(videos.Waiting("revive"));
    }
}

TEST_F(VideoRequestsTest, AnAnswerNotWaitedForFindsNothingToActOn) {
    // Another screen's video.
    VideoRequests other{[](const std::string&, bool) {}};
    other.Ask("replay");
    FinishVideo(true);
    game.RunFor(0.2);
    // This one's, after it stopped waiting.
    videos.Ask("revive");
    // The video is asked for but not yet finished, so its answer arrives when there is no wait
    // left to match it.
    videos.Forget();
    FinishVideo(true);
    game.RunFor(0.2);
    EXPECT_TRUE(heard.empty());
    // Asked again, it is heard again.
    videos.Ask("revive");
    FinishVideo(false);
    game.RunFor(0.2);
    EXPECT_EQ(heard, std::vector<std::string>{"failed revive"});
}

}  // namespace
