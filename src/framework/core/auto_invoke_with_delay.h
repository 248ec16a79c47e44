#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Korvane {

// Calls OnInvoke a set time after each time its object is shown.
class AutoInvokeWithDelay : public engine::Component {
  public:
    std::function<void()> OnInvoke;
    float _delay = 0.0f;
    bool _useRealtime = false;

  protected:
    void OnEnable() override;
};

}  // namespace Korvane
