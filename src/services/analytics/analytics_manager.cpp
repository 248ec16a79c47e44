/*
 * Turns gameplay calls into named analytics events and passes them to a replaceable service.
 * Repeatable events go through Send; once-only events go through SendOnce, which keeps a marker
 * per event in the preference store. Both catch standard exceptions from the service and log them,
 * so a failed event does not reach the caller. The analytics and attribution services are owned
 * here and created as local ones on first use if none was set.
 */
#include "services/analytics/analytics_manager.h"

#include <exception>

#include "engine/core/current_run.h"
#include "engine/core/game_object.h"
#include "engine/log.h"
#include "engine/prefs/preference_store.h"
#include "services/analytics/local_analytics_service.h"
#include "services/service_instance.h"

namespace services {

AnalyticsManager* AnalyticsManager::instance() {
    return ServiceInstance<AnalyticsManager>::Get();
}

void AnalyticsManager::Awake() {
    ServiceInstance<AnalyticsManager>::Register(this);
}

void AnalyticsManager::OnDestroy() {
    ServiceInstance<AnalyticsManager>::Unregister(this);
}

// Takes ownership and destroys the service before it, so a reference obtained earlier from
// Service() must not be kept across this call. Passing null brings back the local default at the
// next use.
void AnalyticsManager::SetService(std::unique_ptr<IAnalyticsService> service) {
    service_ = std::move(service);
}

IAnalyticsService& AnalyticsManager::Service() {
    // Built on demand, so setting a service before the first event means the local one is never
    // created.
    if (!service_) {
        service_ = std::make_unique<LocalAnalyticsService>();
    }
    return *service_;
}

void AnalyticsManager::SetAttribution(std::unique_ptr<IAttributionService> attribution) {
    attribution_ = std::move(attribution);
}

IAttributionService& AnalyticsManager::Attribution() {
    if (!attribution_) {
        attribution_ = std::make_unique<LocalAttributionService>();
    }
    return *attribution_;
}

engine::PreferenceStore& AnalyticsManager::Prefs() {
    // The store is borrowed and must outlive its use here; null means the shared one.
    return prefs_ ? *prefs_ : engine::PreferenceStore::Shared();
}

void AnalyticsManager::Send(const std::string& name, const AnalyticsParameters& parameters) {
    try {
        // Service() is called inside the try, so a failure to create the default service is logged
        // like a failed send.
        if (parameters.empty()) {
            Service().LogEvent(name);
        } else {
            Service().LogEvent(name, parameters);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("Analytics event ", name, " failed: ", e.what());
    }
}

void AnalyticsManager::SendOnce(const std::string& markerKey, const std::string& diagnostic,
                                const std::string& name, const AnalyticsParameters& parameters) {
    // Only the presence of the key counts, which is why the value written below can be 0.
    if (Prefs().HasKey(markerKey)) {
        return;
    }
    engine::Log::Info(diagnostic);
    try {
        Service().LogEvent(name, parameters);
    } catch (const std::exception& e) {
        // Not marked: the next time the same count comes round it is tried again.
        engine::Log::Error("Analytics event ", name, " failed: ", e.what());
        return;
    }
    // Marked only after LogEvent has returned: if the game stops in between, the event is sent a
    // second time rather than lost.
    Prefs().SetInt(markerKey, 0);
}

void AnalyticsManager::LogSelectMode(const std::string& selectValue) {
    engine::Log::Info("SELECT ", selectValue);
    // The value becomes part of the event name, not a parameter: "easy" is sent as select_easy.
    Send("select_" + selectValue, {});
}

void AnalyticsManager::LogElementUnlockEvent(const std::string& count) {
    // A count of "12" is marked as unlock_12. Markers persist, so changing the prefix would make
    // existing installs send their events again.
    SendOnce("unlock_" + count, "ELEMENT COMPLETED " + count, "element_unlock",
             {{"element", count}});
}

void AnalyticsManager::LogPassChallengeEvent(const std::string& count) {
    SendOnce("level_" + count, "LEVEL COMPLETED " + count, "level_pass", {{"level", count}});
}

void AnalyticsManager::LogFailedChallengeEvent(const std::string& count) {
    engine::Log::Info("LEVEL FAIL ", count);
    Send("level_fail", {{"level", count}});
}

void AnalyticsManager::LogLevelStartEvent(const std::string& level) {
    engine::Log::Info("LEVEL STARTED ", level);
    Send("hot_craft_started", {{"level", level}});
}

// Writes the same log text as LogPassChallengeEvent, but sends a different event and does so on
// every call, with no marker.
void AnalyticsManager::LogLevelCompletedEvent(const std::string& level) {
    engine::Log::Info("LEVEL COMPLETED ", level);
    Send("hot_craft_completed", {{"level", level}});
}

void AnalyticsManager::LogAdsEvent(const std::string& eventName, const std::string& placement,
                                   const std::string& error) {
    // Both parameters are sent even when the error is empty.
    Send(eventName, {{"placement", placement}, {"error", error}});
}

void AnalyticsManager::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Send(name, parameters);
}

}  // namespace services
