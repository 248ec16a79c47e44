#pragma once

#include <memory>

#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class RectTransform;

// Tweens of UI rectangles, bound to the rectangle's object like the transform shortcuts.
std::shared_ptr<Tween> DOAnchorPos(RectTransform* rect, Vec2 end, double duration);
std::shared_ptr<Tween> DOAnchorPosX(RectTransform* rect, float end, double duration);
std::shared_ptr<Tween> DOAnchorPosY(RectTransform* rect, float end, double duration);
std::shared_ptr<Tween> DOSizeDelta(RectTransform* rect, Vec2 end, double duration);

}  // namespace engine
