#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "services/remote_config/remote_config_service.h"

namespace services {

// Brings the analytics and remote configuration services up: checks their platform
// dependencies once a second, up to a minute, then starts remote configuration.
class FirebaseManager : public engine::Component {
  public:
    static FirebaseManager* instance();

    std::string dependencyStatus = "UnavailableOther";
    bool isInitialized = false;
    float callRate = 1.0f;
    float maxTime = 60.0f;
    float time = 0.0f;

    void SetDependencyChecker(std::unique_ptr<IDependencyChecker> checker);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Routine CheckDependencies();
    void OnChecked(bool available, const std::string& status);

    std::unique_ptr<IDependencyChecker> checker_;
};

}  // namespace services
