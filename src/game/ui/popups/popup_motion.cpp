/*
 * Runs the endless pulse on popup buttons and sets the speed of the game clock.
 */
#include "game/ui/popups/popup_motion.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/tween/shortcuts.h"
#include "framework/comfort/comfort_settings.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel::PopupMotion {
namespace {}  // namespace

void SetTimeScale(float scale) {
    if (engine::Runtime* rt = engine::Runtime::Current()) {
        rt->clock().SetTimeScale(scale);
    }
}

void StartPulse(engine::GameObject& button) {
    // Clears an earlier pulse first, so two do not run together and, with reduced motion, the
    // button rests at normal size.
    StopPulse(button);
    if (Korvane::ComfortSettings::Current().ReducedMotion()) {
        return;
    }
    engine::DOScale(&button, PopupsLook::BUTTON_PULSE_SCALE, PopupsLook::BUTTON_PULSE_SECONDS)
        ->SetEase(engine::Ease::OutQuad)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void StopPulse(engine::GameObject& button) {
    engine::DOKill(&button);
    // Killing the tween leaves the scale wherever it was mid-pulse, so it is put back to 1.
    button.transform().SetLocalScale({1.0f, 1.0f, 1.0f});
}

}  // namespace Varnel::PopupMotion
