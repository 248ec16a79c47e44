#pragma once

namespace services {

// The remote tuning values, at their built-in defaults: what the game runs on before
// anything is fetched or saved, and without remote configuration at all.
struct RemoteTuning {
    int appOpenAds = 1;
    int time_load_startapp = 6;
    int ads_interval_android = 25;
    int collap_on_off = 1;
    int collap_capping = 1;
};

// The remote configuration's current values (RemoteConfigControl), or the built-in
// defaults while there is none (tests, tools, a scene without it): never null, so
// readers do not check.
const RemoteTuning& RemoteValues();

}  // namespace services
