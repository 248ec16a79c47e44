/*
 * Runs the consent dialogue as a chain of callbacks. Start asks for the consent status,
 * OnConsentInfoUpdated loads a form if one is available, OnLoadConsentForm shows it while consent
 * is required, and OnShowForm loads the next one. The callbacks go through IfAlive with a handle
 * to this component, and the network is looked up again at each step, since either may be gone by
 * the time an answer arrives.
 */
#include "services/ads/gdpr_manager.h"

#include "engine/core/if_alive.h"
#include "engine/log.h"
#include "services/ads/network/ad_network_host.h"

namespace services {

void GDPRManager::Start() {
    AdNetworkHost* network = AdNetworkHost::instance();
    if (!network) {
        return;  // no consent service in this run
    }
    _network = network;
    ConsentRequestParameters parameters;
    parameters.TagForUnderAgeOfConsent = false;
    const engine::Handle<GDPRManager> self(this);
    network->Consent().Update(
        parameters, engine::IfAlive(self, [](GDPRManager& live, std::optional<AdError> error) {
            live.OnConsentInfoUpdated(std::move(error));
        }));
}

void GDPRManager::OnConsentInfoUpdated(std::optional<AdError> error) {
    if (error) {
        engine::Log::Error("Consent information update failed: ", error->Message);
        return;
    }
    AdNetworkHost* network = _network.Get();
    // With no form available the chain stops here without logging an error.
    if (network && network->Consent().IsConsentFormAvailable()) {
        LoadConsentForm();
    }
}

void GDPRManager::LoadConsentForm() {
    AdNetworkHost* network = _network.Get();
    if (!network) {
        return;
    }
    const engine::Handle<GDPRManager> self(this);
    network->Consent().LoadConsentForm(engine::IfAlive(
        self,
        [](GDPRManager& live, std::shared_ptr<IConsentForm> form, std::optional<AdError> error) {
            live.OnLoadConsentForm(std::move(form), std::move(error));
        }));
}

void GDPRManager::OnLoadConsentForm(std::shared_ptr<IConsentForm> consentForm,
                                    std::optional<AdError> error) {
    if (error || !consentForm) {
        engine::Log::Error("Consent form failed to load: ", error ? error->Message : "no form");
        return;
    }
    // The member keeps the form alive while it is on screen, after this method has returned; the
    // next loaded form replaces it.
    _consentForm = std::move(consentForm);
    AdNetworkHost* network = _network.Get();
    // This is where the loop normally ends: after an answer the form is loaded once more, but a
    // status other than Required means it is not shown.
    if (!network || network->Consent().GetConsentStatus() != ConsentStatus::Required) {
        return;
    }
    const engine::Handle<GDPRManager> self(this);
    _consentForm->Show(
        engine::IfAlive(self, [](GDPRManager& live, std::optional<AdError> showError) {
            live.OnShowForm(std::move(showError));
        }));
}

void GDPRManager::OnShowForm(std::optional<AdError> error) {
    if (error) {
        engine::Log::Error("Consent form failed to show: ", error->Message);
        return;
    }
    // Back again for as long as consent is still required.
    LoadConsentForm();
}

}  // namespace services
