#pragma once

#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "services/remote_config/remote_config_service.h"
#include "services/remote_config/remote_tuning.h"

namespace engine {
class PreferenceStore;
}

namespace services {

// Holds the remote tuning values. Everything reads them (RemoteValues()) when it needs
// them; nothing waits for a fetch. Values start at their built-in defaults, are
// replaced by the last saved ones when the service comes up, and by fetched ones after
// a successful fetch (which are saved for the next start). A value outside what the game
// can run on (a negative interval, a loading bar of an hour) is refused with a log line,
// whether it comes from the service or from the saved values.
//
// Development settings (--set key=value) override a value for the run, whatever the
// service says: e.g. --set time_load_startapp=0 skips the loading bar's wait.
class RemoteConfigControl : public engine::Component, public RemoteTuning {
  public:
    static RemoteConfigControl* instance();

    std::function<void()> OnFetchDone;
    bool isDataFetched = false;
    bool isFirebaseInitialized = false;

    void InitializeFirebase();
    void FetchDataAsync();
    void FetchComplete(FetchTaskOutcome outcome);
    void RefrectProperties();
    void LoadData();
    void SaveData();

    void SetService(std::unique_ptr<IRemoteConfigService> service);
    IRemoteConfigService& Service();
    void SetPreferences(engine::PreferenceStore* prefs) { prefs_ = prefs; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ApplyDevOverrides();
    engine::PreferenceStore& Prefs();

    std::unique_ptr<IRemoteConfigService> service_;
    engine::PreferenceStore* prefs_ = nullptr;
};

}  // namespace services
