#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace Varnel {

// The first scene's only job: give the managers that live there (ads, analytics, remote
// configuration) time to come up, then load "Main" in its place. They survive the load.
class InitScreen : public engine::Component {
  public:
    static constexpr double WAIT_SECONDS = 2.0;  // game time

  protected:
    void Start() override;

  private:
    static engine::Routine LoadMain();
};

}  // namespace Varnel
