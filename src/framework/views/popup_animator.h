#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"

namespace engine {
class CanvasGroup;
class GameObject;
}  // namespace engine

namespace Korvane {

// The popups' two animation states, played with tweens on real time (a popup opened
// while the game is paused still pops in):
//   "Open"  - the whole view fades in while its card scales up from 0.85 with a soft
//             overshoot;
//   "Close" - the view fades out while the card shrinks to 0.9.
// Playing a state stops the one playing and starts from that state's first pose, so a
// reopened popup never continues an old animation. With reduced motion on, a state is
// shown in its last pose at once and nothing plays.
class PopupAnimator : public engine::Component {
  public:
    static constexpr std::string_view OPEN = "Open";
    static constexpr std::string_view CLOSE = "Close";
    static constexpr double OPEN_SCALE_SECONDS = 0.25;
    static constexpr double OPEN_FADE_SECONDS = 0.2;
    static constexpr double CLOSE_SECONDS = 0.2;
    static constexpr float OPEN_START_SCALE = 0.85f;
    static constexpr float CLOSE_END_SCALE = 0.9f;

    // `fade` dims the whole view (backdrop included); `card` is what scales.
    void SetTargets(engine::CanvasGroup* fade, engine::GameObject* card);
    // The card it scales: the popup's face (null when none was set).
    engine::GameObject* Card() const;

    // False (with a warning) for a state this animator does not have.
    bool Play(std::string_view state);
    bool IsPlaying() const;

  private:
    void Stop();

    engine::Handle<engine::CanvasGroup> _fade;
    engine::Handle<engine::GameObject> _card;
    engine::TweenHandle _playing;
};

}  // namespace Korvane
