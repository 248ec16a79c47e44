#pragma once

#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace engine {

class GameObject;

// Tween shortcuts on scene objects. Each binds the tween to the object (paused while
// it is inactive, killed when it is destroyed) and registers it with the current
// tween manager. The setters re-resolve the object every step.

std::shared_ptr<Tween> DOMove(GameObject* go, Vec3 end, double duration);
std::shared_ptr<Tween> DOLocalMove(GameObject* go, Vec3 end, double duration);
std::shared_ptr<Tween> DOScale(GameObject* go, Vec3 end, double duration);
std::shared_ptr<Tween> DOScale(GameObject* go, float end, double duration);
std::shared_ptr<Tween> DORotate(GameObject* go, float endDegrees, double duration);
std::shared_ptr<Tween> DOLocalRotate(GameObject* go, float endDegrees, double duration);
std::shared_ptr<ShakeTween> DOShakePosition(GameObject* go, double duration, float strength,
                                            int vibrato = 10, float randomness = 90.0f,
                                            bool fadeOut = true);
std::shared_ptr<ShakeTween> DOShakePosition(GameObject* go, const ShakeSettings& settings);
std::shared_ptr<ShakeTween> DOShakeScale(GameObject* go, const ShakeSettings& settings);
std::shared_ptr<ShakeTween> DOShakeRotation(GameObject* go, const ShakeSettings& settings);

// Any float, such as an alpha: `DOFade(go, [&]{ return img->Alpha(); }, ..., 0, 0.2)`.
std::shared_ptr<Tween> DOFade(GameObject* target, std::function<float()> getter,
                              std::function<void(float)> setter, float end, double duration);
std::shared_ptr<Tween> DOFloat(GameObject* target, std::function<float()> getter,
                               std::function<void(float)> setter, float end, double duration);
std::shared_ptr<Tween> DOVec2(GameObject* target, std::function<Vec2()> getter,
                              std::function<void(Vec2)> setter, Vec2 end, double duration);
std::shared_ptr<Tween> DOColor(GameObject* target, std::function<Color()> getter,
                               std::function<void(Color)> setter, Color end, double duration);
// A free-running value from `from` to `to` (no target), calling `onValue` each step.
std::shared_ptr<Tween> DOVirtualFloat(float from, float to, double duration,
                                      std::function<void(float)> onValue);

std::shared_ptr<Sequence> NewSequence();
// Kills every tween bound to `go`; with `complete` they first jump to their end.
int DOKill(GameObject* go, bool complete = false);

}  // namespace engine
