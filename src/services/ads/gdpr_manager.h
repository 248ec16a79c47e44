#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace services {

class AdNetworkHost;
class IConsentForm;
struct AdError;

// Asks the direct network's consent service whether consent must be collected and, while
// it says so, shows its form: a player who closes the form without answering sees it
// again at once. One pass per run, started when the component starts; any error is
// written to the error log and ends the pass. Nothing else waits for the result.
class GDPRManager : public engine::Component {
  public:
    void OnConsentInfoUpdated(std::optional<AdError> error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<IConsentForm> consentForm, std::optional<AdError> error);
    void OnShowForm(std::optional<AdError> error);

  protected:
    void Start() override;

  private:
    engine::Handle<AdNetworkHost> _network;
    std::shared_ptr<IConsentForm> _consentForm;
};

}  // namespace services
