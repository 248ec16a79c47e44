#pragma once

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/core/singleton.h"

namespace Korvane {

// Polls the connection once a second of real time (pausing the game does not stop it)
// and reports changes. Starts offline, so an online device reports true at the first
// poll and an offline one reports nothing until the connection comes up.
class InternetChecker : public SingletonMono<InternetChecker> {
  public:
    static constexpr double POLL_SECONDS = 1.0;

    static inline engine::ClassEvent<bool> OnStatusChanged;

    bool InternetStatus() const { return _internetStatus; }
    // A different value is stored and reported; the same value does nothing.
    void SetInternetStatus(bool status);

  protected:
    void Start() override;

  private:
    static engine::Routine Poll(engine::Handle<InternetChecker> checker);

    bool _internetStatus = false;
};

}  // namespace Korvane
