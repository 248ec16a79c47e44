#pragma once

#include "engine/core/object.h"
#include "framework/views/base_ui_view.h"
#include "framework/views/popup_animator.h"

namespace Korvane {

// A view that pops: opening plays the animator's "Open" state, closing its "Close"
// state. Each also schedules a settle step on real time (OnOpenSettled 0.75 s after
// opening, OnCloseSettled 0.25 s after closing); the step is the popup's own routine, so
// it is dropped when the popup is hidden first. Since the manager hides a popup right
// after OnClose, a closed popup disappears at once and OnCloseSettled never runs. With
// reduced motion on, the popup appears in its final pose and settles without the wait.
//
// Derived popups call BasePopup::OnOpen / OnClose first when they override them.
class BasePopup : public BaseUIView {
  public:
    static constexpr float OPEN_SETTLE_SECONDS = 0.75f;
    static constexpr float CLOSE_SETTLE_SECONDS = 0.25f;

    void OnOpen() override;
    void OnClose() override;

    // The popup's animator: the one set here, else the first on the popup's object.
    PopupAnimator* Animator();
    void SetAnimator(PopupAnimator* animator) { _animator = animator; }

  protected:
    virtual void OnOpenSettled() {}
    virtual void OnCloseSettled() {}

  private:
    engine::Handle<PopupAnimator> _animator;
};

}  // namespace Korvane
