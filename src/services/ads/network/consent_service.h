#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "services/ads/network/ad_types.h"

namespace services {

// What the consent manager needs of the direct network's user-consent service. Completions
// arrive on the main thread.

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;
};

class IConsentForm {
  public:
    virtual ~IConsentForm() = default;
    // `dismissed` runs when the user has closed the form.
    virtual void Show(std::function<void(std::optional<AdError>)> dismissed) = 0;
};

class IConsentService {
  public:
    virtual ~IConsentService() = default;
    virtual void Update(const ConsentRequestParameters& parameters,
                        std::function<void(std::optional<AdError>)> completion) = 0;
    virtual bool IsConsentFormAvailable() const = 0;
    virtual ConsentStatus GetConsentStatus() const = 0;
    using FormLoaded = std::function<void(std::shared_ptr<IConsentForm>, std::optional<AdError>)>;
    virtual void LoadConsentForm(FormLoaded completion) = 0;
};

}  // namespace services
