/*
 * Checks that a subscription list takes its own listeners off several events at once, leaving
 * others alone. The fixture's events write to `heard`, so the tests compare who was called and in
 * what order. Lists are locals and go away before the fixture's events, except where Forget is
 * tested.
 */
#include "engine/core/event_subscriptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct EventSubscriptionsTest : ::testing::Test {
    Event<int> numbers;
    Event<> pings;
    std::vector<std::string> heard;

    void Listen(EventSubscriptions& list) {
        list.Add(numbers, [this](int n) { heard.push_back("number " + std::to_string(n)); });
        list.Add(pings, [this] { heard.push_back("ping"); });
    }
};

}  // namespace

TEST_F(EventSubscriptionsTest, ClearAndGoingAwayRemoveEveryListenerAndNoOther) {
    pings.Subscribe([this] { heard.push_back("someone else"); });
    EventSubscriptions cleared;
    Listen(cleared);
    numbers.Invoke(1);
    cleared.Clear();
    EXPECT_TRUE(cleared.Empty());
    numbers.Invoke(2);
    pings.Invoke();
    {
        EventSubscriptions scoped;
        Listen(scoped);
    }
    pings.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"number 1", "someone else", "someone else"}));
    // Both lists are gone from both events; the one listener left on `pings` was subscribed
    // directly.
    EXPECT_EQ(numbers.Count(), 0u);
    EXPECT_EQ(pings.Count(), 1u);
}

TEST_F(EventSubscriptionsTest, ClearedDuringARaiseTheRestAreNotCalled) {
    EventSubscriptions list;
    list.Add(pings, [&] {
        heard.push_back("first");
        // Runs inside the raise and removes the running listener as well, so the second Invoke
        // finds nobody.
        list.Clear();
    });
    list.Add(pings, [this] { heard.push_back("second"); });
    pings.Invoke();
    pings.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
}

TEST(EventSubscriptions, ForgetLeavesAnEventThatIsAlreadyGone) {
    EventSubscriptions list;
    {
        std::optional<Event<>> gone(std::in_place);
        list.Add(*gone, [] {});
        // Must come before the block ends and destroys the event; otherwise the list's destructor
        // would unsubscribe from a dead object.
        list.Forget();
    }
    EXPECT_TRUE(list.Empty());  // and going away touches nothing (ASan would tell)
}
