/*
 * Runs the animation on three items with simulated frames and checks when each item appears and
 * which pose it ends in. The fixture builds the group inactive, so a reveal begins only when a
 * test activates it. RunUntil takes times counted from the start of the runtime, not from the
 * activation, so the expected moments shift when a test activates the group later.
 */
#include "game/ui/common/loading_animation.h"

#include <gtest/gtest.h>

#include "common_view_fixture.h"
#include "engine/core/game_object.h"

namespace Varnel {
namespace {

class LoadingAnimationTest : public testing::CommonViewFixture {
  protected:
    LoadingAnimationTest() {
        group = rt.CreateGameObject("Group");
        group->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* item = rt.CreateGameObject("Item", group);
            // Scale 2 and rotation 10 differ from the defaults, so an animation that ended on
            // scale 1 or rotation 0 instead of the item's own pose would fail.
            item->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
            item->transform().SetLocalRotation(10.0f);
            items.push_back(item);
        }
        group->AddComponent<LoadingAnimation>()->SetObjects(items);
    }
    int VisibleCount() const {
        int n = 0;
        for (engine::GameObject* item : items) {
            n += item->activeSelf() ? 1 : 0;
        }
        return n;
    }

    engine::GameObject* group = nullptr;
    std::vector<engine::GameObject*> items;
};

TEST_F(LoadingAnimationTest, RevealsOneObjectEveryThreeTenthsOfASecond) {
    group->SetActive(true);
    const struct {
        double at;
        int visible;
    } samples[] = {{0.0, 0}, {0.25, 0}, {0.35, 1}, {0.55, 1}, {0.65, 2}, {0.95, 3}};
    for (const auto& s : samples) {
        RunUntil(s.at);
        EXPECT_EQ(VisibleCount(), s.visible) << "at " << s.at << " s";
    }
    RunUntil(1.4);
    for (engine::GameObject* item : items) {
        EXPECT_FLOAT_EQ(item->transform().LocalScale().x, 2.0f);
        EXPECT_FLOAT_EQ(item->transform().LocalRotation(), 10.0f);
    }
}

TEST_F(LoadingAnimationTest, EachActivationStartsOverFromItsOwnPoses) {
    group->SetActive(true);
    RunUntil(0.45);  // the first item is mid-pop
    group->SetActive(false);
    RunUntil(0.6);
    group->SetActive(true);
    EXPECT_EQ(VisibleCount(), 0);
    // Reactivated at 0.6 s, the first item is due at 0.9 s and the second at 1.2 s, so one shows
    // at 1.0 s.
    RunUntil(1.0);
    EXPECT_EQ(VisibleCount(), 1);
    RunUntil(2.0);
    EXPECT_FLOAT_EQ(items[0]->transform().LocalScale().x, 2.0f);
}

}  // namespace
}  // namespace Varnel
