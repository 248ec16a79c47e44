#pragma once

namespace engine {
class GameObject;
}

namespace Varnel::PopupMotion {

// Game time stops at 0 (countdowns, phase timers, scaled waits) and runs again at 1.
void SetTimeScale(float scale);

// The endless pulse of the buttons that invite a press: from scale 1 to 1.05 over 1 s,
// quadratic ease-out, back and forth without end. Stops any earlier tween of `button`.
void StartPulse(engine::GameObject& button);
// Stops the pulse and puts the button back at scale 1.
void StopPulse(engine::GameObject& button);

}  // namespace Varnel::PopupMotion
