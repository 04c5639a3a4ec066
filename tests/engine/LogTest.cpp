/*
 * Checks that a log listener is called just while its subscription is held: through a move out of
 * the scope that made it, up to an explicit reset.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace {

TEST(LogTest, AListenerHearsTheLogWhileItsSubscriptionLivesWhereverItMoves) {
    engine::Debug::SetEchoToStderr(false, false);
    std::vector<std::string> heard;
    engine::LogSubscription moved;
    {
        engine::LogSubscription first = engine::Debug::AddListener(
            [&](const std::string& message, const std::string&, engine::LogType) { heard.push_back(message); });
        engine::Debug::Log("one");
        moved = std::move(first);
    }
    engine::Debug::Log("two");
    EXPECT_TRUE(moved.active());
    moved.Reset();
    // A second reset finds nothing left to release and must do no harm.
    moved.Reset();
    engine::Debug::Log("three");
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    EXPECT_FALSE(moved.active());
    engine::Debug::SetEchoToStderr(true, false);
}

}  // namespace
