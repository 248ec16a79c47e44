#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Varnel {

// The drifting offer of a free element: a round glowing badge that crosses the screen
// from right to left, bobbing up and down on the way (with reduced motion on it crosses
// in a straight line). The screen decides when it flies and what a tap on it does.
class NewElementBubble : public engine::Component {
  public:
    // The band of heights (top and bottom edge, y down) the bubble crosses the screen in.
    struct Lane {
        float top = 0.0f;
        float bottom = 0.0f;
        bool operator==(const Lane&) const = default;
    };
    // The tallest band across the whole width between `top` and `bottom` that none of
    // `covers` reaches into: where the bubble passes over nothing the player may tap.
    static Lane FreeLane(const std::vector<engine::Rect>& covers, float top, float bottom);

    void SetParts(engine::RectTransform* rect, engine::Text* emoji);

    // Shows `symbolIndex` and flies from x `startX` (anchored) until the bubble has left
    // the screen at the left edge, over `seconds`, bobbing up and down inside `lane`
    // (anchored heights).
    void Launch(int symbolIndex, float startX, Lane lane, float seconds);
    // Hides the bubble and stops all its motion.
    void Land();
    bool IsFlying() const;

  private:
    void MaybeStartDrift();

    engine::Handle<engine::RectTransform> _rect;
    engine::Handle<engine::Text> _emoji;
    engine::TweenHandle _drift;
    // The heights the bubble's centre may drift between.
    float _minY = 0.0f;
    float _maxY = 0.0f;
};

}  // namespace Varnel
