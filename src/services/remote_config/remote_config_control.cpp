/*
 * Keeps the tuning fields in step with saved preferences, the remote service and development
 * overrides, using one table of keys. InitializeFirebase loads the saved values, gives the service
 * its defaults and starts a fetch; the answer is posted to the main thread, where FetchComplete
 * activates it and RefrectProperties copies and saves the values. Incoming values pass through
 * Take, which leaves a field unchanged when it refuses one. Overrides are applied last, after a
 * load or a fetch, so that they win.
 */
#include "services/remote_config/remote_config_control.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/app/dev_settings.h"
#include "engine/core/current_run.h"
#include "engine/core/dispatcher.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "framework/core/real_or_stand_in.h"
#include "services/remote_config/remote_config_source.h"
#include "services/service_instance.h"

namespace services {

namespace {

// Ties a key name to its field through a member pointer, so loops over kKeys can read and write
// the fields; both bounds are inclusive.
struct Key {
    const char* name;
    int RemoteTuning::*field;
    // What the game can sensibly run on; anything else is a console slip, refused.
    int min;
    int max;
};

// In the order they are read from the service.
constexpr std::array<Key, 4> kKeys = {{
    {"appOpenAds", &RemoteTuning::appOpenAds, 0, 1},
    {"time_load_startapp", &RemoteTuning::time_load_startapp, 0, 30},
    {"ads_interval_android", &RemoteTuning::ads_interval_android, 0, 3600},
    {"collap_on_off", &RemoteTuning::collap_on_off, 0, 1},
}};

constexpr RemoteTuning kBuiltIn;

// Stores `value` truncated toward zero, or refuses it with a log line.
void Take(RemoteConfigControl& control, const Key& key, double value, const char* from) {
    const double whole = std::trunc(value);
    // The range is tested after truncation: with 0..30, 30.9 becomes 30 and passes, while 31 is
    // refused. NaN would slip past both comparisons, so isfinite is needed, and the test must
    // precede the cast because converting an out-of-range double to int is undefined.
    if (!std::isfinite(value) || whole < key.min || whole > key.max) {
        engine::Log::Warning("Remote value ", key.name, " = ", value, " from ", from,
                             " is outside ", key.min, "..", key.max, "; it stays ",
                             control.*key.field);
        return;
    }
    control.*key.field = static_cast<int>(whole);
}

}  // namespace

RemoteConfigControl* RemoteConfigControl::instance() {
    return ServiceInstance<RemoteConfigControl>::Get();
}

const RemoteTuning& RemoteValues() {
    return Korvane::RealOrStandIn<const RemoteTuning, RemoteTuning>(
        RemoteConfigControl::instance());
}

void RemoteConfigControl::Awake() {
    if (ServiceInstance<RemoteConfigControl>::Register(this)) {
        ApplyDevOverrides();
    }
}

void RemoteConfigControl::OnDestroy() {
    ServiceInstance<RemoteConfigControl>::Unregister(this);
}

void RemoteConfigControl::SetService(std::unique_ptr<IRemoteConfigService> service) {
    // Set it before the first use of Service(), which otherwise creates the default one; a later
    // replacement misses the defaults given in InitializeFirebase.
    service_ = std::move(service);
}

IRemoteConfigService& RemoteConfigControl::Service() {
    if (!service_) {
        service_ = MakeRemoteConfigService();
    }
    return *service_;
}

engine::PreferenceStore& RemoteConfigControl::Prefs() {
    return prefs_ ? *prefs_ : engine::PreferenceStore::Shared();
}

void RemoteConfigControl::ApplyDevOverrides() {
    // Checked as the service's values are: a slip on the command line is refused too.
    for (const Key& key : kKeys) {
        if (auto value = engine::DevSettings::GetInt(key.name)) {
            Take(*this, key, *value, "--set");
        } else if (auto text = engine::DevSettings::Get(key.name)) {
            // GetInt gave no value, so a text still present here is a malformed setting.
            engine::Log::Warning("--set ", key.name, "=", *text,
                                 " is not a whole number; it stays ", this->*key.field);
        }
    }
}

void RemoteConfigControl::LoadData() {
    for (const Key& key : kKeys) {
        // Reset first, so that a refused saved value leaves the built-in one and not whatever the
        // field held before: a saved time_load_startapp of 99 exceeds 30 and is dropped.
        this->*key.field = kBuiltIn.*key.field;
        Take(*this, key, Prefs().GetInt(key.name, kBuiltIn.*key.field), "the saved values");
    }
    ApplyDevOverrides();
}

void RemoteConfigControl::SaveData() {
    for (const Key& key : kKeys) {
        Prefs().SetInt(key.name, this->*key.field);
    }
    Prefs().Save();
}

void RemoteConfigControl::InitializeFirebase() {
    LoadData();
    std::map<std::string, int64_t> defaults;
    for (const Key& key : kKeys) {
        // The defaults are the loaded values, which GetDouble returns for a key the fetch did not
        // bring.
        defaults[key.name] = this->*key.field;
    }
    Service().SetDefaults(defaults);
    engine::Log::Info("RemoteConfig configured and ready!");
    isFirebaseInitialized = true;
    FetchDataAsync();
}

void RemoteConfigControl::FetchDataAsync() {
    engine::Log::Info("Fetching data...");
    engine::MainThreadDispatcher* dispatcher = &engine::CurrentRun::dispatcher();
    engine::Handle<RemoteConfigControl> self(this);
    // The callback may run on a service thread, so it captures just the dispatcher and a handle
    // and leaves the component to the posted task.
    Service().FetchAsync(0.0, [dispatcher, self](FetchTaskOutcome outcome) {
        dispatcher->Post([self, outcome] {
            if (RemoteConfigControl* control = self.Get()) {
                control->FetchComplete(outcome);
            }
        });
    });
}

void RemoteConfigControl::FetchComplete(FetchTaskOutcome outcome) {
    // One line for what happened: a task that completes with a failed fetch did not
    // complete successfully.
    const FetchInfo info = Service().LastFetch();
    if (outcome == FetchTaskOutcome::Canceled) {
        engine::Log::Info("Fetch canceled.");
    } else if (outcome == FetchTaskOutcome::Faulted) {
        engine::Log::Info("Fetch encountered an error.");
    } else if (info.status == LastFetchStatus::Pending) {
        engine::Log::Info("Latest Fetch call still pending.");
    } else if (info.status == LastFetchStatus::Failure) {
        if (info.reason == FetchFailureReason::Throttled) {
            engine::Log::Info("Fetch throttled until ", info.throttledEndTime);
        } else if (info.reason == FetchFailureReason::Error) {
            engine::Log::Info("Fetch failed ",
                              info.problem.empty() ? "for unknown reason" : info.problem);
        }
    } else {
        engine::Log::Info("Fetch completed successfully!");
    }
    if (info.status == LastFetchStatus::Success) {
        // GetDouble reads active values, so activation has to come before RefrectProperties.
        Service().ActivateFetched();
        engine::Log::Info("Remote data loaded and ready (last fetch time ", info.fetchTime, ").");
        RefrectProperties();
    }
    // Runs after failed fetches too.
    if (OnFetchDone) {
        OnFetchDone();
    }
}

void RemoteConfigControl::RefrectProperties() {
    for (const Key& key : kKeys) {
        Take(*this, key, Service().GetDouble(key.name), "the service");
    }
    // Saved before the overrides return, so an accepted fetched value is what reaches the
    // preferences: a fetched 5 with --set 0 is stored as 5 and used as 0.
    SaveData();
    ApplyDevOverrides();
    isDataFetched = true;
}

}  // namespace services
