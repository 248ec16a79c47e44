#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/content/element_info.h"

namespace Varnel {

// The intro of a challenge level: a dark backdrop and a card naming the target, with the
// clock; its continue button sends the clock and target badges to their places on the
// screen, and once they are there the intro hides itself, which lets the countdown go.
class ChallengeModeMenuAnimationUI : public engine::Component {
  public:
    struct Parts {
        engine::GameObject* group = nullptr;  // the card with the continue button
        engine::Image* fadeBG = nullptr;
        engine::Button* btnContinue = nullptr;
        engine::Text* targetName = nullptr;
        engine::Text* targetIcon = nullptr;
        engine::Text* clockText = nullptr;
        engine::RectTransform* clock = nullptr;
        engine::RectTransform* target = nullptr;
        engine::RectTransform* clockDest = nullptr;
        engine::RectTransform* targetDest = nullptr;
    };
    // Wires the continue button and records where the badges start.
    void SetParts(const Parts& parts);

    // Shows the intro for `target` (none: no name, no picture) with the clock text.
    void Show(const ElementInfo* target, const std::string& clockText);
    void OnContinueClicked();

    bool IsPlaying() const;
    engine::GameObject* Group() const { return _goGroup.Get(); }
    engine::Button* ContinueButton() const { return _btnContinue.Get(); }
    engine::Image* Backdrop() const { return _imgFadeBG.Get(); }
    engine::RectTransform* ClockBadge() const { return _rectClock.Get(); }
    engine::RectTransform* TargetBadge() const { return _rectTarget.Get(); }

  private:
    void KillTweens();
    // Where `dest`'s centre lies, as an anchored position of a badge (badges are anchored
    // at the intro's centre).
    engine::Vec2 BadgePositionOf(const engine::RectTransform& dest) const;

    engine::Handle<engine::GameObject> _goGroup;
    engine::Handle<engine::Image> _imgFadeBG;
    engine::Handle<engine::Button> _btnContinue;
    engine::Handle<engine::Text> _txtTargetName;
    engine::Handle<engine::Text> _txtTargetIcon;
    engine::Handle<engine::Text> _txtClock;
    engine::Handle<engine::RectTransform> _rectClock;
    engine::Handle<engine::RectTransform> _rectTarget;
    engine::Handle<engine::RectTransform> _rectClockDest;
    engine::Handle<engine::RectTransform> _rectTargetDest;
    engine::Vec2 _initClockPos;
    engine::Vec2 _initTargetPos;
    std::optional<ElementInfo> _elementInfo;
};

}  // namespace Varnel
