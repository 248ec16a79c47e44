/*
 * Builds and runs one toast class in two variants, told apart by their identifier and by `_held`.
 * Show goes through Open, as does ShowHeld when no held toast is up; Open opens the view and then
 * sets its text. OnOpen resets the scale and starts PopInAndOut, which grows the pill and, for a
 * passing toast, shrinks it again and closes the view.
 */
#include "game/ui/common/toast_message_ui.h"

#include "engine/core/game_object.h"
#include "engine/tween/shortcuts.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/views/ui_manager.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/common/common_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;

const std::string EMPTY;

}  // namespace

ToastMessageUI* ToastMessageUI::Build(engine::GameObject& root) {
    return BuildAt(root, CommonLook::TOAST_BOTTOM, false);
}

ToastMessageUI* ToastMessageUI::BuildHeld(engine::GameObject& root) {
    return BuildAt(root, CommonLook::HELD_TOAST_BOTTOM, true);
}

ToastMessageUI* ToastMessageUI::BuildAt(engine::GameObject& root, float bottom, bool held) {
    auto* view = root.AddComponent<ToastMessageUI>();
    view->SetUnique(true);
    view->_held = held;
    // The offset is negative because y grows downwards: -340 lifts the passing toast, and -(340 +
    // 132 + 24) = -496 the held one.
    engine::GameObject* toast =
        CreateRect(root, "Toast", BOTTOM, {0, -bottom}, CommonLook::TOAST_SIZE);
    engine::Image* pill = AddBox(*toast, Style::INK.WithAlpha(CommonLook::TOAST_ALPHA),
                                 engine::RoundedRectCommand::PILL);
    pill->raycastTarget = false;
    pill->shadow = CommonLook::TOAST_SHADOW;
    engine::GameObject* label = CreateStretched(*toast, "Message");
    // An inset of 48 on both sides leaves 880 - 96 = 784 for the message.
    label->GetComponent<engine::RectTransform>()->SetOffsetMin({CommonLook::TOAST_TEXT_INSET, 0});
    label->GetComponent<engine::RectTransform>()->SetOffsetMax({-CommonLook::TOAST_TEXT_INSET, 0});
    view->_txtMessage = AddLabel(*label, "", {.size = Style::BODY_SIZE, .color = Style::CARD});
    view->_tfToast = toast;
    return view;
}

void ToastMessageUI::SetData(const std::string& text) {
    if (_txtMessage) {
        _txtMessage->SetText(text);
    }
}

const std::string& ToastMessageUI::Message() const {
    return _txtMessage ? _txtMessage->text() : EMPTY;
}

void ToastMessageUI::OnOpen() {
    BaseUIView::OnOpen();
    if (engine::GameObject* toast = _tfToast.Get()) {
        // A scale tween left from the last showing would work against the new pop.
        engine::DOKill(toast, false);
        toast->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    StartRoutine(PopInAndOut(this));
}

ToastMessageUI* ToastMessageUI::Show(Korvane::UIManager& views, const std::string& text) {
    return Open(views, IDENTIFIER, text);
}

ToastMessageUI* ToastMessageUI::ShowHeld(Korvane::UIManager& views, const std::string& text) {
    Korvane::BaseUIView* shown = nullptr;
    if (views.IsSpecificViewShown(HELD_IDENTIFIER, shown)) {
        // A view of another class under this identifier gives null here, and the caller gets that
        // null, not a second toast.
        auto* toast = dynamic_cast<ToastMessageUI*>(shown);
        if (toast) {
            toast->SetData(text);  // already there: no second pop
        }
        return toast;
    }
    return Open(views, HELD_IDENTIFIER, text);
}

void ToastMessageUI::HideHeld(Korvane::UIManager& views) {
    views.Close(HELD_IDENTIFIER, false);
}

ToastMessageUI* ToastMessageUI::Open(Korvane::UIManager& views, const char* identifier,
                                     const std::string& text) {
    ToastMessageUI* toast = views.Open<ToastMessageUI>(identifier);
    // The view may fail to open, so callers of Show and ShowHeld must be ready for null.
    if (toast) {
        toast->SetData(text);
    }
    return toast;
}

// The view can be destroyed during a wait, so the routine holds a handle and tests it again after
// each one.
engine::Routine ToastMessageUI::PopInAndOut(engine::Handle<ToastMessageUI> self) {
    engine::GameObject* toast = self ? self->_tfToast.Get() : nullptr;
    if (!toast) {
        co_return;
    }
    toast->transform().SetLocalScale({0.0f, 0.0f, 1.0f});
    engine::DOScale(toast, 1.0f, POP_SECONDS)->SetEase(engine::Ease::OutBack);
    if (self->_held) {
        co_return;  // stays until closed
    }
    // The pop is not awaited, so its 0.2 s run inside these 0.8 s.
    co_await engine::WaitForSeconds{HOLD_UNTIL_SHRINK_SECONDS};
    if (engine::GameObject* shrinking = self ? self->_tfToast.Get() : nullptr) {
        engine::DOScale(shrinking, 0.0f, POP_SECONDS)->SetEase(engine::Ease::InQuad);
    }
    // Gives the shrink time to finish; closing at once would cut it off.
    co_await engine::WaitForSeconds{POP_SECONDS};
    if (self) {
        self->CloseSelf(false);
    }
}

}  // namespace Varnel
