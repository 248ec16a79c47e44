#pragma once

#include "framework/views/base_popup.h"

namespace Varnel {

// A popup that stops game time while it is open: countdowns, phase timers and scaled
// waits stand still from its opening and run on at full speed once it closes, whatever
// the scale was before.
class TimeFreezingPopup : public Korvane::BasePopup {
  public:
    void OnOpen() override;
    void OnClose() override;
};

}  // namespace Varnel
