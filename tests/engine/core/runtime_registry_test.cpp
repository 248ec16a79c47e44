/*
 * Checks storage that belongs to one runtime: values are made on first use, found again by key and
 * destroyed in reverse order of creation. Destructors append to a shared vector, which each
 * registry test clears first and reads after the registry is gone. The ClassEvent tests then show
 * listeners tied to the runtime that was current when they subscribed, even though the event
 * object itself is static.
 */
#include "engine/core/runtime_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/class_event.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "support/log_lines.h"

namespace engine {
namespace {

std::vector<std::string> destroyed;

// Any copy or temporary would log its own destruction too, so the exact lists below also show that
// each value existed once.
struct Noted {
    std::string name;
    ~Noted() { destroyed.push_back(name); }
};
struct KeyA {};
struct KeyB {};

// A value whose destructor reaches back into the registry for another one.
struct LooksUpOnTheWayOut {
    ~LooksUpOnTheWayOut() {
        destroyed.push_back("looker saw " + CurrentRegistry()->Slot<KeyA, Noted>().name);
    }
};
struct KeyC {};

TEST(RuntimeRegistry, ValuesAreMadeOnFirstUseAndDestroyedNewestFirst) {
    destroyed.clear();
    {
        RuntimeRegistry registry;
        EXPECT_EQ((registry.FindSlot<KeyA, Noted>()), nullptr);
        registry.Slot<KeyA, Noted>().name = "a";
        registry.Slot<KeyB, Noted>().name = "b";
        // Here the address is the key, in place of a key type.
        const int key = 0;
        registry.At<Noted>(&key).name = "keyed";
        EXPECT_EQ((&registry.Slot<KeyA, Noted>()), (registry.FindSlot<KeyA, Noted>()));
        EXPECT_EQ(registry.FindAt<Noted>(&key)->name, "keyed");
        // Two slots and one keyed value; the lookups, including the early one that found nothing,
        // added none.
        EXPECT_EQ(registry.Size(), 3u);
    }
    EXPECT_EQ(destroyed, (std::vector<std::string>{"keyed", "b", "a"}));
}

TEST(RuntimeRegistry, ADestructorStillFindsTheOlderValues) {
    destroyed.clear();
    {
        Runtime rt;
        rt.registry().Slot<KeyA, Noted>().name = "a";
        rt.registry().Slot<KeyC, LooksUpOnTheWayOut>();
    }
    // The looker was made last and goes first, at which point "a" is still readable and the
    // registry still counts as current.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"looker saw a", "a"}));
}

TEST(ClassEvent, ListenersBelongToTheRuntimeThatWasCurrent) {
    static ClassEvent<int> changed;
    int heard = 0;
    {
        Runtime rt;
        changed.Subscribe([&](int v) { heard += v; });
        changed.Invoke(2);
        EXPECT_EQ(changed.Count(), 1u);
    }
    Runtime next;
    // The static event outlives the first runtime, but its listener does not, so heard keeps the 2
    // and never gains the 5.
    changed.Invoke(5);
    EXPECT_EQ(heard, 2);
    EXPECT_EQ(changed.Count(), 0u);
}

TEST(ClassEvent, SubscribingWithoutARuntimeIsRefusedAloud) {
    static ClassEvent<> nobodyHome;
    Log::StartCapture();
    // An id of 0 means that nothing was subscribed. Exactly one error line is expected, so Invoke
    // and Unsubscribe(0) must stay quiet.
    EXPECT_EQ(nobodyHome.Subscribe([] {}), 0u);
    nobodyHome.Invoke();
    nobodyHome.Unsubscribe(0);
    EXPECT_THAT(test_support::ErrorLines(Log::StopCapture()),
                ::testing::ElementsAre(::testing::HasSubstr("no runtime running")));
}

}  // namespace
}  // namespace engine
