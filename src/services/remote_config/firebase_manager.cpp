/*
 * Polls the platform dependency checker from a routine until a check succeeds or the rounds run
 * out, then hands over to RemoteConfigControl. Answers may arrive on another thread, so they are
 * posted to the main thread before OnChecked touches any state. isInitialized, set there, is what
 * ends the loop early.
 */
#include "services/remote_config/firebase_manager.h"

#include "engine/core/current_run.h"
#include "engine/core/dispatcher.h"
#include "engine/log.h"
#include "services/remote_config/local_remote_config_service.h"
#include "services/remote_config/remote_config_control.h"
#include "services/service_instance.h"

namespace services {

FirebaseManager* FirebaseManager::instance() {
    return ServiceInstance<FirebaseManager>::Get();
}

void FirebaseManager::Awake() {
    ServiceInstance<FirebaseManager>::Register(this);
}

void FirebaseManager::OnDestroy() {
    ServiceInstance<FirebaseManager>::Unregister(this);
}

void FirebaseManager::SetDependencyChecker(std::unique_ptr<IDependencyChecker> checker) {
    checker_ = std::move(checker);
}

void FirebaseManager::Start() {
    // A checker set before Start is kept.
    if (!checker_) {
        checker_ = std::make_unique<LocalDependencyChecker>();
    }
    StartRoutine(CheckDependencies());
}

engine::Routine FirebaseManager::CheckDependencies() {
    // time grows by 1 per round whatever callRate is, so maxTime limits the number of checks: from
    // 0 to 60, at most 60 are started.
    while (!isInitialized && time < maxTime) {
        time += 1.0f;
        engine::MainThreadDispatcher* dispatcher = &engine::CurrentRun::dispatcher();
        engine::Handle<FirebaseManager> self(this);
        checker_->CheckAndFixAsync([dispatcher, self](bool available, std::string status) {
            dispatcher->Post([self, available, status] {
                // The handle yields null once the manager is gone, so a late answer is dropped.
                if (FirebaseManager* manager = self.Get()) {
                    manager->OnChecked(available, status);
                }
            });
        });
        co_await engine::WaitForSeconds{callRate};
    }
}

void FirebaseManager::OnChecked(bool available, const std::string& status) {
    dependencyStatus = status;
    if (!available) {
        engine::Log::Info("Could not resolve all Firebase dependencies: ", status);
        return;
    }
    engine::Log::Info("Firebase is ready!");
    isInitialized = true;
    if (RemoteConfigControl* control = RemoteConfigControl::instance()) {
        control->InitializeFirebase();
    }
}

}  // namespace services
