/*
 * Plays the consent flow on the simulated network. A successful Update settles the status and
 * unlocks LoadConsentForm, whose form calls back into ShowForm, and Answer then ends the showing.
 * The stored dismissed callback doubles as the mark that a form is on screen. Results are passed
 * on through the network's Raise.
 */
#include "services/ads/sim/sim_consent_service.h"

#include "services/ads/sim/simulated_ad_network.h"

namespace services {

class SimConsentForm : public IConsentForm {
  public:
    explicit SimConsentForm(SimConsentService& service) : _service(service) {}
    void Show(std::function<void(std::optional<AdError>)> dismissed) override {
        _service.ShowForm(std::move(dismissed));
    }

  private:
    SimConsentService& _service;
};

void SimConsentService::Update(const ConsentRequestParameters&,
                               std::function<void(std::optional<AdError>)> completion) {
    _network.After(_network.Config().loadLatency, [this, completion = std::move(completion)] {
        if (!SimulatedAdNetwork::IsOnline()) {
            _network.Raise([completion] {
                completion(AdError{2, "Error making request: no network connection."});
            });
            return;
        }
        // Reached only when online; a failed update leaves the status and this flag as an earlier
        // success set them.
        _updated = true;
        _status = !_network.Config().consentRequired ? ConsentStatus::NotRequired
                  : _consentGiven                    ? ConsentStatus::Obtained
                                                     : ConsentStatus::Required;
        _network.Raise([completion] { completion(std::nullopt); });
    });
}

void SimConsentService::LoadConsentForm(FormLoaded completion) {
    if (!_updated) {
        _network.Raise([completion] {
            completion(nullptr, AdError{1, "Consent information is not up to date."});
        });
        return;
    }
    auto form = std::make_shared<SimConsentForm>(*this);
    _network.Raise([completion, form] { completion(form, std::nullopt); });
}

void SimConsentService::ShowForm(std::function<void(std::optional<AdError>)> dismissed) {
    if (_dismissed) {
        _network.Raise([dismissed] { dismissed(AdError{3, "A form is already showing."}); });
        return;
    }
    ++_formsShown;
    _dismissed = std::move(dismissed);
}

// Refusing closes the form but leaves the status alone, so a required consent stays required and
// the form can be shown again.
void SimConsentService::Answer(bool consent) {
    if (!_dismissed) {
        return;
    }
    if (consent) {
        _consentGiven = true;
        _status = ConsentStatus::Obtained;
    }
    auto dismissed = std::move(_dismissed);
    // A moved-from std::function has an unspecified state, so only this reset makes IsFormShowing
    // false.
    _dismissed = nullptr;
    _network.Raise([dismissed] { dismissed(std::nullopt); });
}

}  // namespace services
