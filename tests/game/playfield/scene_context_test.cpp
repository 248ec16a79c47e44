/*
 * Checks how a scene context is gathered from the managers living in the current runtime. One
 * helper places the required managers, optionally leaving one out, and the context is then built
 * from the registry. The first test expects no context and one error line when a required manager
 * is absent. The second builds a context twice, before and after the optional managers exist, and
 * compares addresses to show which objects it is bound to. A context refers to objects the runtime
 * owns, so the runtime is declared first and outlives it.
 */
#include "game/playfield/scene_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/log.h"
#include "framework/device/internet_checker.h"
#include "framework/haptics/haptic_cues.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_cues.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_registry.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "services/ads/ads_manager.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/game_analytics.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/remote_config_control.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The required managers of "Main", each on its own object, but the one named `missing`.
void PlaceRequired(engine::Runtime& rt, const std::string& missing = "") {
    // The name is compared by its text, so the default empty string matches none of them and every
    // manager is placed. The second parameter is generic because each lambda passed in has its own
    // type.
    const auto place = [&](const char* name, auto add) {
        if (name != missing) {
            add(*rt.CreateGameObject(name));
        }
    };
    place("UIManager", [](engine::GameObject& go) { go.AddComponent<Korvane::UIManager>(); });
    place("AllConfig", [](engine::GameObject& go) { go.AddComponent<AllConfig>(); });
    place("GameManager", [](engine::GameObject& go) { go.AddComponent<GameManager>(); });
    place("UserData", [](engine::GameObject& go) { go.AddComponent<UserData>(); });
    place("MinigameSaveData", [](engine::GameObject& go) { go.AddComponent<MinigameSaveData>(); });
    place("HotModeSaveData", [](engine::GameObject& go) { go.AddComponent<HotModeSaveData>(); });
    place("PoolManager", [](engine::GameObject& go) { go.AddComponent<Korvane::PoolManager>(); });
}

TEST(SceneContext, AMissingRequiredManagerGivesNoContextAndIsNamed) {
    // These names must match the ones in PlaceRequired letter for letter. A name that matched
    // nothing there would leave all the managers in place, and the context would be built after
    // all.
    for (const char* missing : {"UIManager", "AllConfig", "GameManager", "UserData",
                                "MinigameSaveData", "HotModeSaveData", "PoolManager"}) {
        SCOPED_TRACE(missing);
        // A new runtime for each name, so the manager left out in this pass is not still around
        // from the pass before.
        engine::Runtime rt;
        PlaceRequired(rt, missing);
        // Capture starts after the managers are placed and stops before the checks, so the text
        // holds just what building the context logged.
        engine::Log::StartCapture();
        const std::optional<SceneContext> ctx = SceneContext::FromRegistry();
        const std::string log = engine::Log::StopCapture();
        EXPECT_FALSE(ctx.has_value());
        // ElementsAre with one matcher also fixes the count: a second error line fails the test
        // even if the first names the right manager.
        EXPECT_THAT(test_support::ErrorLines(log),
                    ElementsAre(HasSubstr(std::string("required manager ") + missing)));
    }
}

TEST(SceneContext, HoldsTheRuntimesManagersAndStandsInForAbsentServices) {
    engine::Runtime rt;
    PlaceRequired(rt);
    std::optional<SceneContext> ctx = SceneContext::FromRegistry();
    ASSERT_TRUE(ctx.has_value());
    // Addresses are compared, not values: the context must refer to the registered manager itself
    // and not to a copy of it.
    EXPECT_EQ(&ctx->views, Korvane::UIManager::I());
    EXPECT_EQ(&ctx->viewTemplates, Korvane::ViewRegistry::I());
    EXPECT_EQ(&ctx->allConfig, AllConfig::I());
    EXPECT_EQ(&ctx->gameManager, GameManager::I());
    EXPECT_EQ(&ctx->userData, UserData::I());
    EXPECT_EQ(&ctx->minigameSaveData, MinigameSaveData::I());
    EXPECT_EQ(&ctx->hotModeSaveData, HotModeSaveData::I());
    EXPECT_EQ(&ctx->pools, Korvane::PoolManager::I());
    // The optional ones: absent, null records and the do-nothing stand-ins.
    EXPECT_EQ(ctx->dailySaveData, nullptr);
    EXPECT_EQ(ctx->triedPairMemory, nullptr);
    EXPECT_EQ(ctx->usesLeftTracker, nullptr);
    EXPECT_EQ(ctx->internetChecker, nullptr);
    EXPECT_EQ(&ctx->sound, &Korvane::SoundCues());
    EXPECT_EQ(&ctx->haptics, &Korvane::HapticCues());
    EXPECT_EQ(&ctx->analytics, &services::GameAnalytics());
    EXPECT_EQ(&ctx->ads, &services::GameAds());
    EXPECT_EQ(&ctx->directAds, &services::DirectAds());
    EXPECT_EQ(&ctx->reminders, &services::GameReminders());
    EXPECT_EQ(&ctx->remoteValues, &services::RemoteValues());
    EXPECT_FALSE(ctx->ads.ReachesNetwork());

    // Present, the real ones.
    auto* daily = rt.CreateGameObject("DailySaveData")->AddComponent<DailySaveData>();
    auto* tried = rt.CreateGameObject("TriedPairMemory")->AddComponent<TriedPairMemory>();
    auto* usesLeft = rt.CreateGameObject("UsesLeftTracker")->AddComponent<UsesLeftTracker>();
    auto* internet =
        rt.CreateGameObject("InternetChecker")->AddComponent<Korvane::InternetChecker>();
    auto* sound = rt.CreateGameObject("GameSound")->AddComponent<Korvane::GameSound>();
    auto* haptics =
        rt.CreateGameObject("VibrationManager")->AddComponent<Korvane::VibrationManager>();
    auto* analytics =
        rt.CreateGameObject("AnalyticsManager")->AddComponent<services::AnalyticsManager>();
    auto* ads = rt.CreateGameObject("AdsManager")->AddComponent<services::AdsManager>();
    auto* direct = rt.CreateGameObject("GoogleMobileAdsManager")
                       ->AddComponent<services::GoogleMobileAdsManager>();
    auto* reminders =
        rt.CreateGameObject("NotificationManager")->AddComponent<services::NotificationManager>();
    auto* remote =
        rt.CreateGameObject("RemoteConfigControl")->AddComponent<services::RemoteConfigControl>();
    // The context built above keeps what it was bound to then, since a reference cannot be pointed
    // at another object. The managers added since show up only in a context built anew, and
    // emplace constructs it in place where assignment would not work.
    ctx.reset();
    const std::optional<SceneContext> again = SceneContext::FromRegistry();
    ASSERT_TRUE(again.has_value());
    // The checks below run on this copy, so they also show that copying a context keeps it bound
    // to the same objects.
    ctx.emplace(*again);
    EXPECT_EQ(ctx->dailySaveData, daily);
    EXPECT_EQ(ctx->triedPairMemory, tried);
    EXPECT_EQ(ctx->usesLeftTracker, usesLeft);
    EXPECT_EQ(ctx->internetChecker, internet);
    // The cast gives the address of the interface part of the component, which is what the context
    // holds. With several base classes that address can differ from the component's own.
    EXPECT_EQ(&ctx->sound, static_cast<Korvane::ISoundCues*>(sound));
    EXPECT_EQ(&ctx->haptics, static_cast<Korvane::IHapticCues*>(haptics));
    EXPECT_EQ(&ctx->analytics, static_cast<services::IGameAnalytics*>(analytics));
    EXPECT_EQ(&ctx->ads, static_cast<services::IGameAds*>(ads));
    EXPECT_EQ(&ctx->directAds, static_cast<services::IDirectAds*>(direct));
    EXPECT_EQ(&ctx->reminders, static_cast<services::IGameReminders*>(reminders));
    EXPECT_EQ(&ctx->remoteValues, static_cast<const services::RemoteTuning*>(remote));
}

}  // namespace
}  // namespace Varnel
