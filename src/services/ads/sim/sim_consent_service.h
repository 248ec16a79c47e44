#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "services/ads/network/consent_service.h"

namespace services {

class SimulatedAdNetwork;

// The simulated consent service: in a consent region the status stays "required" until
// the player gives consent on the form; elsewhere it is "not required". A form is always
// available to load. Without a network the update fails.
class SimConsentService : public IConsentService {
  public:
    explicit SimConsentService(SimulatedAdNetwork& network) : _network(network) {}

    void Update(const ConsentRequestParameters& parameters,
                std::function<void(std::optional<AdError>)> completion) override;
    bool IsConsentFormAvailable() const override { return _updated; }
    ConsentStatus GetConsentStatus() const override { return _status; }
    void LoadConsentForm(FormLoaded completion) override;

    bool IsFormShowing() const { return static_cast<bool>(_dismissed); }
    void Answer(bool consent);
    int FormsShown() const { return _formsShown; }

  private:
    friend class SimConsentForm;
    void ShowForm(std::function<void(std::optional<AdError>)> dismissed);

    SimulatedAdNetwork& _network;
    ConsentStatus _status = ConsentStatus::Unknown;
    bool _updated = false;
    bool _consentGiven = false;
    std::function<void(std::optional<AdError>)> _dismissed;
    int _formsShown = 0;
};

}  // namespace services
