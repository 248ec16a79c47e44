/*
 * Checks how the main scene is composed: it is built in a fresh runtime, which places the
 * managers, and then composed, which returns a context over those managers and registers the
 * views. Building has to come first, since composing without a required manager gives null, logs
 * an error and leaves the home menu unregistered. Two tests remove UserData, one between two
 * compositions and one before the first, to reach the renewal and the failure.
 */
#include "game/scenes/main_scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/view_ids.h"
#include "game/playfield/scene_context.h"
#include "game/progress/user_data.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

TEST(MainScene, ComposingRegistersTheViewsWithAContextOfTheScenesManagers) {
    engine::Runtime rt;
    BuildMainScene();
    const SceneContext* ctx = ComposeMainScene();
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(&ctx->views, Korvane::UIManager::I());
    EXPECT_EQ(&ctx->userData, UserData::I());
    EXPECT_TRUE(Korvane::ViewRegistry::I()->Contains(ViewIds::HOME_MENU));
}

// The templates keep the context: a "Main" built again (its managers new) must leave them
// reading the new managers, never the freed ones.
TEST(MainScene, ASecondCompositionRenewsTheContextTheTemplatesKeep) {
    engine::Runtime rt;
    BuildMainScene();
    const SceneContext* first = ComposeMainScene();
    ASSERT_NE(first, nullptr);
    rt.Destroy(UserData::I()->gameObject());
    rt.Frame(1.0 / 60.0);
    auto* user = rt.CreateGameObject("UserData")->AddComponent<UserData>();
    const SceneContext* second = ComposeMainScene();
    // The same address with new contents: the context is refilled in place, so a pointer kept from
    // the first composition stays good.
    EXPECT_EQ(second, first);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(&second->userData, user);
}

TEST(MainScene, WithoutARequiredManagerNothingIsComposed) {
    engine::Runtime rt;
    BuildMainScene();
    rt.Destroy(UserData::I()->gameObject());
    rt.Frame(1.0 / 60.0);
    // Capture begins after the setup, so the one expected line can only come from composing.
    engine::Log::StartCapture();
    const SceneContext* ctx = ComposeMainScene();
    const std::string log = engine::Log::StopCapture();
    EXPECT_EQ(ctx, nullptr);
    EXPECT_THAT(test_support::ErrorLines(log),
                ElementsAre(HasSubstr("required manager UserData is missing")));
    EXPECT_FALSE(Korvane::ViewRegistry::I()->Contains(ViewIds::HOME_MENU));
}

}  // namespace
}  // namespace Varnel
