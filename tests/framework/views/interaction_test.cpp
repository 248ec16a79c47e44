// The touch lock's holders and the back key's gate.
#include <gtest/gtest.h>

#include "framework/views/interaction_lock.h"
#include "view_fixture.h"

namespace Korvane {
namespace {

using testing::ProbeView;

// Adds two objects that serve purely as distinct lock holders.
class InteractionTest : public testing::ViewFixture {
  protected:
    engine::GameObject* holderA = rt.CreateGameObject("A");
    engine::GameObject* holderB = rt.CreateGameObject("B");
};

TEST_F(InteractionTest, TheLockLiftsWhenTheLastHolderLetsGo) {
    manager->DisableInteract(holderA);
    manager->DisableInteract(holderB);
    EXPECT_FALSE(manager->CanInteract());
    // The lock also switches the runtime's event system off, so both are checked together.
    EXPECT_FALSE(rt.events().enabled);

    manager->EnableInteract(holderA);
    EXPECT_FALSE(manager->CanInteract());
    // Holds are counted per holder. With one bare counter, this second release by A would use up
    // B's hold.
    manager->EnableInteract(holderA);  // not held any more: nothing to release
    EXPECT_FALSE(manager->CanInteract());
    manager->EnableInteract(holderB);
    EXPECT_TRUE(manager->CanInteract());
    EXPECT_TRUE(rt.events().enabled);
}

TEST_F(InteractionTest, ForceLiftsEveryHold) {
    manager->DisableInteract(holderA);
    manager->DisableInteract(holderA);
    manager->DisableInteract(holderB);
    // One forced call without a holder clears all three holds, including the two taken by A.
    manager->EnableInteract(nullptr, true);
    EXPECT_TRUE(manager->CanInteract());
}

// Tests the lock alone, without a manager. Each step locks or releases and then compares the
// state.
TEST(InteractionLock, HoldsAndReleases) {
    engine::Runtime rt;
    engine::GameObject* a = rt.CreateGameObject("A");
    engine::GameObject* b = rt.CreateGameObject("B");
    struct Step {
        bool lock;
        const engine::Object* holder;
        // Read only by release steps.
        bool force;
        bool lockedAfter;
    };
    // In the first case the same holder's count goes 1, 2, 1, 0, so the lock is still on after the
    // third step and lifts at the fourth.
    const struct {
        const char* name;
        std::vector<Step> steps;
    } cases[] = {
        {"same holder twice needs two releases",
         {{true, a, false, true},
          {true, a, false, true},
          {false, a, false, true},
          {false, a, false, false}}},
        {"a stranger's release keeps the lock", {{true, a, false, true}, {false, b, false, true}}},
        {"a lock without holder lifts on any release",
         {{true, nullptr, false, true}, {false, b, false, false}}},
        {"a release without holder lifts only when nobody holds",
         {{true, a, false, true}, {false, nullptr, false, true}, {false, a, false, false}}},
        {"force drops everyone",
         {{true, a, false, true}, {true, b, false, true}, {false, nullptr, true, false}}},
    };
    for (const auto& c : cases) {
        // A new lock for each case keeps holds from leaking into the next one.
        InteractionLock lock;
        int index = 0;
        for (const Step& s : c.steps) {
            if (s.lock) {
                lock.Lock(s.holder);
            } else {
                lock.Release(s.holder, s.force);
            }
            EXPECT_EQ(lock.IsLocked(), s.lockedAfter) << c.name << ", step " << index;
            ++index;
        }
    }
}

TEST_F(InteractionTest, TheBackKeyIsIgnoredWhileTouchesAreLocked) {
    ProbeView* menu = Open(MENU);
    manager->DisableInteract(holderA);
    PressBack();
    EXPECT_EQ(menu->backPresses, 0);
    manager->EnableInteract(holderA);
    // The ignored press neither waits in a queue nor closes the gate. It came at 0.05 s and this
    // one comes at 0.15 s, which would be too early if the first had started the interval.
    PressBack();
    EXPECT_EQ(menu->backPresses, 1);
}

TEST_F(InteractionTest, TheBackKeyIsIgnoredWithoutFocus) {
    ProbeView* menu = Open(MENU);
    rt.NotifyFocus(false);
    PressBack();
    EXPECT_EQ(menu->backPresses, 0);
    rt.NotifyFocus(true);
    // As with the touch lock, a press made without focus is lost and does not delay the next one.
    PressBack();
    EXPECT_EQ(menu->backPresses, 1);
}

TEST_F(InteractionTest, TheBackKeyReachesTheTopmostViewAtMostOncePerInterval) {
    ProbeView* popup = Open(POPUP);
    ProbeView* menu = Open(MENU);  // opened later, but in a lower layer
    // A tap of the key within one frame.
    auto press = [&] {
        rt.Frame(DT, [](engine::Input& in) {
            in.FeedKeyDown(SDLK_ESCAPE);
            in.FeedKeyUp(SDLK_ESCAPE);
        });
    };

    press();  // t = 0.05: taken, the gate closes until 0.20
    EXPECT_EQ(popup->backPresses, 1);
    press();  // 0.10
    press();  // 0.15
    EXPECT_EQ(popup->backPresses, 1);
    Frame();  // 0.20
    // Pressing at 0.25 rather than exactly at 0.20 keeps the check clear of rounding at the edge
    // of the interval.
    press();  // 0.25: open again
    EXPECT_EQ(popup->backPresses, 2);
    EXPECT_EQ(menu->backPresses, 0);

    manager->Close(popup);
    // The press taken at 0.25 closes the gate until 0.40. Four frames lead to 0.45, so the next
    // press, at 0.50, reaches the menu.
    rt.Advance(4, DT);
    press();
    EXPECT_EQ(menu->backPresses, 1);
}

TEST_F(InteractionTest, APointerPressAlsoClosesTheBackKeyGate) {
    ProbeView* menu = Open(MENU);
    // The pointer goes down at 0.05 s and the key follows at 0.10 s, inside the interval. No back
    // key was pressed before, so only the pointer can have closed the gate.
    rt.Frame(DT, [](engine::Input& in) { in.FeedPointerDown({10, 10}); });
    rt.Frame(DT, [](engine::Input& in) {
        in.FeedPointerUp({10, 10});
        in.FeedKeyDown(SDLK_ESCAPE);
    });
    EXPECT_EQ(menu->backPresses, 0);
}

}  // namespace
}  // namespace Korvane
