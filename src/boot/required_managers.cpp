/*
 * Two fixed tables, one per scene, pair each manager's name with a required flag and a function
 * that tells whether its instance exists. MissingRequiredManagers walks a table, asks each entry
 * and logs what is absent, but returns only the required names. MainManager joins the results for
 * both tables and stops start-up if any name comes back. Presence is looked up at the time of the
 * call, so the check only makes sense once both scenes' managers have been placed.
 */
#include "boot/required_managers.h"

#include <array>

#include "engine/log.h"
#include "framework/device/internet_checker.h"
#include "framework/haptics/vibration_manager.h"
#include "framework/pool/pool_manager.h"
#include "framework/save/save_manager.h"
#include "framework/sound/game_sound.h"
#include "framework/sound/sound_manager.h"
#include "framework/views/ui_manager.h"
#include "game/content/all_config.h"
#include "game/playfield/game_manager.h"
#include "game/progress/daily_save_data.h"
#include "game/progress/hot_mode_save_data.h"
#include "game/progress/minigame_save_data.h"
#include "game/progress/tried_pair_memory.h"
#include "game/progress/user_data.h"
#include "game/progress/uses_left_tracker.h"
#include "services/ads/ads_manager.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/firebase_manager.h"
#include "services/remote_config/remote_config_control.h"

namespace Varnel {
namespace {

// For managers that offer their instance through I(). Each instantiation has the plain function
// signature that ManagerEntry::present stores.
template <class T>
bool HasInstance() {
    return T::I() != nullptr;
}

// The same test for the services, whose accessor is called instance().
template <class T>
bool HasServiceInstance() {
    return T::instance() != nullptr;
}

// Names for the flag, so that a table row does not show a bare true or false.
constexpr bool REQUIRED = true;
constexpr bool OPTIONAL = false;

// With every entry optional, nothing missing from this table can stop start-up; it only leaves a
// line in the log.
const std::array FIRST_SCENE{
    ManagerEntry{"RemoteConfigControl", OPTIONAL,
                 &HasServiceInstance<services::RemoteConfigControl>},
    ManagerEntry{"FirebaseManager", OPTIONAL, &HasServiceInstance<services::FirebaseManager>},
    ManagerEntry{"AnalyticsManager", OPTIONAL, &HasServiceInstance<services::AnalyticsManager>},
    ManagerEntry{"AdsManager", OPTIONAL, &HasServiceInstance<services::AdsManager>},
    ManagerEntry{"GoogleMobileAdsManager", OPTIONAL,
                 &HasServiceInstance<services::GoogleMobileAdsManager>},
    ManagerEntry{"AppOpenAdManager", OPTIONAL, &HasServiceInstance<services::AppOpenAdManager>},
    ManagerEntry{"NotificationManager", OPTIONAL,
                 &HasServiceInstance<services::NotificationManager>},
};

// Turning a REQUIRED entry into OPTIONAL lets start-up go on without that manager, so code that
// uses its instance unguarded, as MainManager does with UIManager, would then need a null check.
const std::array MAIN_SCENE{
    ManagerEntry{"UIManager", REQUIRED, &HasInstance<Korvane::UIManager>},
    ManagerEntry{"SaveManager", REQUIRED, &HasInstance<Korvane::SaveManager>},
    ManagerEntry{"PoolManager", REQUIRED, &HasInstance<Korvane::PoolManager>},
    ManagerEntry{"AllConfig", REQUIRED, &HasInstance<AllConfig>},
    ManagerEntry{"UserData", REQUIRED, &HasInstance<UserData>},
    ManagerEntry{"MinigameSaveData", REQUIRED, &HasInstance<MinigameSaveData>},
    ManagerEntry{"HotModeSaveData", REQUIRED, &HasInstance<HotModeSaveData>},
    ManagerEntry{"GameManager", REQUIRED, &HasInstance<GameManager>},
    ManagerEntry{"SoundManager", OPTIONAL, &HasInstance<Korvane::SoundManager>},
    ManagerEntry{"GameSound", OPTIONAL, &HasInstance<Korvane::GameSound>},
    ManagerEntry{"VibrationManager", OPTIONAL, &HasInstance<Korvane::VibrationManager>},
    ManagerEntry{"TriedPairMemory", OPTIONAL, &HasInstance<TriedPairMemory>},
    ManagerEntry{"DailySaveData", OPTIONAL, &HasInstance<DailySaveData>},
    ManagerEntry{"UsesLeftTracker", OPTIONAL, &HasInstance<UsesLeftTracker>},
    ManagerEntry{"InternetChecker", OPTIONAL, &HasInstance<Korvane::InternetChecker>},
};

}  // namespace

// The span only points into the table, which has static storage, so callers may keep it.
std::span<const ManagerEntry> FirstSceneManagers() {
    return FIRST_SCENE;
}

std::span<const ManagerEntry> MainSceneManagers() {
    return MAIN_SCENE;
}

// Names come back in table order, and an empty result means start-up may go on. With UserData and
// SoundManager absent, the result is just "UserData", with one error line and one information line
// in the log.
std::vector<std::string> MissingRequiredManagers(std::span<const ManagerEntry> entries) {
    std::vector<std::string> missing;
    for (const ManagerEntry& entry : entries) {
        if (entry.present()) {
            continue;
        }
        if (entry.required) {
            engine::Log::Error("Start-up: the required manager ", entry.name, " is missing");
            missing.emplace_back(entry.name);
        } else {
            engine::Log::Info("Start-up: running without ", entry.name);
        }
    }
    return missing;
}

}  // namespace Varnel
