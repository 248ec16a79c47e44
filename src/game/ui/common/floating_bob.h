#pragma once

#include "engine/core/component.h"
#include "engine/core/event_subscriptions.h"
#include "engine/core/math.h"
#include "engine/tween/tween_handle.h"

namespace Varnel {

// Lets a decoration float: its rectangle bobs up by `rise` and back over `seconds`, over
// and over, while it is shown. With reduced motion on it rests at its place, and it
// follows the switch while shown.
class FloatingBob : public engine::Component {
  public:
    void Set(float rise, double seconds);
    bool IsBobbing() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void Apply();
    void Stop();

    float _rise = 0.0f;
    double _seconds = 1.0;
    engine::Vec2 _rest{};
    bool _hasRest = false;
    engine::TweenHandle _tween;
    engine::EventSubscriptions _whileShown;
};

}  // namespace Varnel
