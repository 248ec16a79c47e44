/*
 * Plays the passage from the intro card to the challenge screen. SetParts() stores handles and the
 * badges' starting positions, Show() puts everything back to that start, and OnContinueClicked()
 * builds one tween sequence that ends by deactivating the object. The object's active flag is the
 * only playing state, and IsPlaying() reads just that. SetParts() has to come first, since Show()
 * relies on the positions it recorded.
 */
#include "game/ui/challenge/challenge_mode_menu_animation_ui.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_tweens.h"
#include "engine/ui/text.h"
#include "game/ui/challenge/challenge_look.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/popups/click_binding.h"

namespace Varnel {
namespace {

namespace Look = ChallengeLook;

// Asks for the middle of the rectangle and not its pivot, so rects with different anchors and
// pivots can be compared in canvas units.
engine::Vec2 CentreOf(const engine::GameObject& go) {
    return engine::RectTransform::PlacementOf(go).CanvasPointAt({0.5f, 0.5f});
}

}  // namespace

void ChallengeModeMenuAnimationUI::SetParts(const Parts& parts) {
    _goGroup = parts.group;
    _imgFadeBG = parts.fadeBG;
    _btnContinue = parts.btnContinue;
    _txtTargetName = parts.targetName;
    _txtTargetIcon = parts.targetIcon;
    _txtClock = parts.clockText;
    _rectClock = parts.clock;
    _rectTarget = parts.target;
    _rectClockDest = parts.clockDest;
    _rectTargetDest = parts.targetDest;
    // Read here, before a flight has moved the badges; read in Show(), they would be wherever the
    // last flight left them.
    _initClockPos = parts.clock ? parts.clock->AnchoredPosition() : engine::Vec2{};
    _initTargetPos = parts.target ? parts.target->AnchoredPosition() : engine::Vec2{};
    if (parts.btnContinue) {
        BindClick(*parts.btnContinue, this, &ChallengeModeMenuAnimationUI::OnContinueClicked);
    }
}

bool ChallengeModeMenuAnimationUI::IsPlaying() const {
    return gameObject()->activeSelf();
}

void ChallengeModeMenuAnimationUI::Show(const ElementInfo* target, const std::string& clockText) {
    // A flight still running would go on moving the badges after the reset below, and its end
    // would hide the intro again.
    KillTweens();
    _elementInfo.reset();
    if (target) {
        // Copied, so the caller's element need not outlive this call.
        _elementInfo = *target;
    }
    gameObject()->SetActive(true);
    if (engine::GameObject* group = _goGroup.Get()) {
        group->SetActive(true);
    }
    if (engine::Text* name = _txtTargetName.Get()) {
        name->SetText(_elementInfo ? _elementInfo->name : "");
    }
    if (engine::Text* icon = _txtTargetIcon.Get()) {
        icon->SetText(_elementInfo ? SpriteMarkup(_elementInfo->symbolIndex) : "");
    }
    if (engine::Text* clock = _txtClock.Get()) {
        clock->SetText(clockText);
    }
    if (engine::Image* backdrop = _imgFadeBG.Get()) {
        backdrop->color = backdrop->color.WithAlpha(Look::INTRO_BACKDROP_ALPHA);
    }
    for (auto [badge, start] : {std::pair{_rectClock.Get(), _initClockPos},
                                std::pair{_rectTarget.Get(), _initTargetPos}}) {
        if (badge) {
            badge->SetAnchoredPosition(start);
            badge->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
        }
    }
}

void ChallengeModeMenuAnimationUI::OnContinueClicked() {
    if (engine::GameObject* group = _goGroup.Get()) {
        group->SetActive(false);
    }
    KillTweens();
    engine::RectTransform* clock = _rectClock.Get();
    engine::RectTransform* target = _rectTarget.Get();
    engine::Image* backdrop = _imgFadeBG.Get();
    // The times in ChallengeLook give this course: the backdrop fades from 0 to 0.5 s, the badges
    // grow from 0.5 to 0.65 s, fly from 0.75 to 1.25 s and shrink back from 1.25 to 1.4 s, when
    // the sequence completes.
    std::shared_ptr<engine::Sequence> sequence = engine::NewSequence();
    // Ties the sequence to the intro's object, so that KillTweens() can stop it through that
    // object.
    sequence->SetTarget(gameObject());
    if (backdrop) {
        engine::Handle<engine::Image> image(backdrop);
        sequence->Insert(0.0, engine::DOFade(
                                  backdrop->gameObject(),
                                  [image] { return image ? image->color.Alpha() : 0.0f; },
                                  [image](float a) {
                                      if (image) {
                                          image->color = image->color.WithAlpha(a);
                                      }
                                  },
                                  0.0f, Look::FADE_SECONDS));
    }
    for (auto [badge, dest] :
         {std::pair{target, _rectTargetDest.Get()}, std::pair{clock, _rectClockDest.Get()}}) {
        if (!badge) {
            continue;
        }
        engine::GameObject* go = badge->gameObject();
        sequence->Insert(Look::GROW_AT,
                         engine::DOScale(go, Look::GROWN_SCALE, Look::SCALE_SECONDS));
        // A badge without a destination still grows and settles, but stays where it is.
        if (dest) {
            sequence->Insert(Look::MOVE_AT, engine::DOAnchorPos(badge, BadgePositionOf(*dest),
                                                                Look::MOVE_SECONDS));
        }
        auto settle = engine::DOScale(go, 1.0f, Look::SCALE_SECONDS);
        settle->SetEase(engine::Ease::Linear);
        sequence->Insert(Look::SETTLE_AT, settle);
    }
    engine::Handle<ChallengeModeMenuAnimationUI> self(this);
    sequence->OnComplete(engine::IfAlive(
        self, [](ChallengeModeMenuAnimationUI& live) { live.gameObject()->SetActive(false); }));
}

void ChallengeModeMenuAnimationUI::KillTweens() {
    engine::DOKill(gameObject());
    // The badges and the backdrop are tween targets of their own, so each is killed besides the
    // sequence. Handles that are no longer alive give null and are skipped.
    for (engine::GameObject* go : {_rectClock ? _rectClock->gameObject() : nullptr,
                                   _rectTarget ? _rectTarget->gameObject() : nullptr,
                                   _imgFadeBG ? _imgFadeBG->gameObject() : nullptr}) {
        if (go) {
            engine::DOKill(go);
        }
    }
}

// Subtracting the intro's centre turns a canvas point into an offset from the badges' anchor. On a
// 1080 wide canvas the clock's place at x 270, less the centre at 540, gives -270, which is
// CLOCK_CENTRE_X.
engine::Vec2 ChallengeModeMenuAnimationUI::BadgePositionOf(
    const engine::RectTransform& dest) const {
    return CentreOf(*dest.gameObject()) - CentreOf(*gameObject());
}

}  // namespace Varnel
