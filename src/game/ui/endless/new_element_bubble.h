#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectTransform;
class Text;
class Tween;
}  // namespace engine

namespace Varnel {

// The drifting offer of a free element: a round glowing badge that crosses the screen
// from right to left, bobbing up and down on the way. The screen decides when it flies
// and what a tap on it does.
class NewElementBubble : public engine::Component {
  public:
    void SetParts(engine::RectTransform* rect, engine::Text* emoji);

    // Shows `symbolIndex` and flies from `start` (anchored position) until the bubble has
    // left the screen at the left edge, over `seconds`.
    void Launch(int symbolIndex, engine::Vec2 start, float seconds);
    // Hides the bubble and stops all its motion.
    void Land();
    bool IsFlying() const;

  private:
    void MaybeStartDrift();

    engine::Handle<engine::RectTransform> _rect;
    engine::Handle<engine::Text> _emoji;
    std::shared_ptr<engine::Tween> _drift;
};

}  // namespace Varnel
