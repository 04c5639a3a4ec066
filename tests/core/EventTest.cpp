// Event subscriptions end with the object that holds them.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/Event.h"

TEST(EventTest, ASubscriptionIsRemovedWhenItGoesOutOfScope) {
    Event<int> event;
    std::vector<int> heard;
    {
        Subscription kept = event.Add([&](int value) { heard.push_back(value); });
        event.Invoke(1);
        EXPECT_EQ(event.size(), 1u);
    }
    EXPECT_TRUE(event.empty());
    event.Invoke(2);
    EXPECT_EQ(heard, (std::vector<int>{1}));

    // A test that fails half-way leaves nothing subscribed behind either.
    try {
        Subscription during = event.Add([&](int value) { heard.push_back(value); });
        throw std::runtime_error("an assertion failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ASubscriptionLivesAsLongAsWhatHoldsIt) {
    Event<> event;
    int calls = 0;
    struct Listener {
        Subscription subscription;
    };
    auto listener = std::make_unique<Listener>();
    listener->subscription = event.Add([&] { ++calls; });
    Subscription moved = std::move(listener->subscription);
    EXPECT_FALSE(listener->subscription.active());
    listener.reset();
    event.Invoke();
    EXPECT_EQ(calls, 1) << "the moved subscription still holds";

    // Replacing a subscription removes the old one; Reset removes it at once.
    moved = event.Add([&] { calls += 10; });
    EXPECT_EQ(event.size(), 1u);
    event.Invoke();
    EXPECT_EQ(calls, 11);
    moved.Reset();
    moved.Reset();
    EXPECT_TRUE(event.empty());
}

TEST(EventTest, ASubscriptionMayOutliveItsEventAndMayEndDuringARaise) {
    Subscription orphan;
    {
        Event<> event;
        orphan = event.Add([] {});
    }
    orphan.Reset();  // the event is gone: nothing to remove, nothing touched

    Event<> event;
    std::vector<int> order;
    Subscription second;
    Subscription first = event.Add([&] {
        order.push_back(1);
        second.Reset();
    });
    second = event.Add([&] { order.push_back(2); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<int>{1})) << "a callback unsubscribed by an earlier one is not called";
}
