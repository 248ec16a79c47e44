/*
 * Sets the time scale to 0 after the base popup opens and to 1 after it closes.
 */
#include "game/ui/popups/time_freezing_popup.h"

#include "game/ui/popups/popup_motion.h"

namespace Varnel {

void TimeFreezingPopup::OnOpen() {
    BasePopup::OnOpen();
    PopupMotion::SetTimeScale(0.0f);
}

void TimeFreezingPopup::OnClose() {
    BasePopup::OnClose();
    PopupMotion::SetTimeScale(1.0f);
}

}  // namespace Varnel
