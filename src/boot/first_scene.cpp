#include "boot/first_scene.h"

#include "engine/prefs/preference_store.h"

#include <string>

#include "boot/init_screen.h"
#include "boot/splash.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "services/ads/ads_manager.h"
#include "services/ads/ads_settings.h"
#include "services/ads/app_open_ad_manager.h"
#include "services/ads/gdpr_manager.h"
#include "services/ads/google_mobile_ads_manager.h"
#include "services/ads/sim/simulated_ad_network.h"
#include "services/analytics/analytics_manager.h"
#include "services/notifications/notification_content.h"
#include "services/notifications/notification_manager.h"
#include "services/remote_config/firebase_manager.h"
#include "services/remote_config/remote_config_control.h"

namespace boot {
namespace {

template <class T>
T* Place(engine::Runtime& rt, const std::string& name) {
    return rt.CreateGameObject(name)->AddComponent<T>();
}

void PlaceNotifications(engine::Runtime& rt) {
    services::NotificationManager* notifications =
        Place<services::NotificationManager>(rt, "NotificationManager");
    notifications->data = services::AuthoredNotificationConfig();
    // What the player had opened up when the game last ran: the month may be scheduled
    // before this run reads the save.
    notifications->contents = services::AuthoredNotificationContents(
        services::StoredReminderUnlocks(engine::PreferenceStore::Shared()));
}

}  // namespace

void BuildFirstScene() {
    engine::Runtime& rt = *engine::Runtime::Current();
    // Remote values first: the ad managers read them as they come up.
    Place<services::RemoteConfigControl>(rt, "RemoteConfigControl");
    Place<services::FirebaseManager>(rt, "FirebaseManager");
    Place<services::AnalyticsManager>(rt, "AnalyticsManager");
    // The ad network before the managers that take their SDKs from it.
    if (services::AdsSettings::Mode() == services::EAdsMode::Sim) {
        Place<services::SimulatedAdNetwork>(rt, "AdNetwork")
            ->Configure(services::SimulatedAdConfig::FromDevSettings());
    }
    Place<services::AdsManager>(rt, "AdsManager");
    Place<services::GoogleMobileAdsManager>(rt, "GoogleMobileAdsManager");
    Place<services::AppOpenAdManager>(rt, "AppOpenAdManager");
    // The consent pass may outlast the first scene.
    rt.DontDestroyOnLoad(Place<services::GDPRManager>(rt, "GDPRManager")->gameObject());
    PlaceNotifications(rt);
    Place<Varnel::InitScreen>(rt, "InitScreen");
    BuildSplash(rt);
}

}  // namespace boot
