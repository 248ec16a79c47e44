/*
 * Builds one dialog with all its buttons and reuses it for two kinds of question: an info dialog
 * shows Ok alone, a confirm dialog shows No and Yes. Every button ends in the same press handler,
 * which closes the dialog and hands the answer to the stored callback. The show calls replace the
 * texts, the active buttons and the callback, since a dialog from the cache still carries the
 * previous ones.
 */
#include "framework/views/system_dialog.h"

#include "engine/core/game_object.h"
#include "engine/core/if_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "framework/views/view_registry.h"
#include "framework/views/view_style.h"

namespace Korvane {

using namespace ViewBuilder;

SystemDialog* SystemDialog::Build(engine::GameObject& root) {
    auto* dialog = root.AddComponent<SystemDialog>();
    PopupFrame frame = CreatePopupFrame(root, 640.0f, "");
    dialog->SetAnimator(frame.animator);
    dialog->_title = frame.title;
    dialog->_message =
        AddLabel(*CreateStretched(*frame.body, "Message"), "",
                 {.size = ViewStyle::BODY_SIZE, .color = ViewStyle::INK_SOFT, .wrap = true});

    // The buttons reach the dialog through a handle, so a click that comes after the dialog is
    // gone does nothing.
    engine::Handle<SystemDialog> self = dialog;
    auto wire = [self](const ButtonParts& parts, bool yes) {
        parts.button->onClick.Subscribe(
            engine::IfAlive(self, [yes](SystemDialog& live) { live.Press(yes); }));
    };
    ButtonParts ok = CreateCardButton(frame, "Ok", "", ButtonStyle::Primary, 0, 1);
    ButtonParts no = CreateCardButton(frame, "No", "", ButtonStyle::Secondary, 0, 2);
    ButtonParts yes = CreateCardButton(frame, "Yes", "", ButtonStyle::Primary, 1, 2);
    // Ok counts as a yes, though ShowInfo's wrapper ignores the answer.
    wire(ok, true);
    wire(no, false);
    wire(yes, true);
    dialog->_okButton = ok.object;
    dialog->_noButton = no.object;
    dialog->_yesButton = yes.object;
    dialog->_okLabel = ok.label;
    dialog->_noLabel = no.label;
    dialog->_yesLabel = yes.label;
    return dialog;
}

void SystemDialog::SetTexts(const std::string& title, const std::string& message) {
    // Platform dialogs show their texts as given.
    if (_title) {
        _title->SetText(engine::Text::EscapeMarkup(title));
    }
    if (_message) {
        _message->SetText(engine::Text::EscapeMarkup(message));
    }
}

void SystemDialog::ShowInfo(const std::string& title, const std::string& message,
                            const std::string& ok, std::function<void()> callback) {
    SetTexts(title, message);
    _okLabel->SetText(engine::Text::EscapeMarkup(ok));
    _okButton->SetActive(true);
    _yesButton->SetActive(false);
    _noButton->SetActive(false);
    // Adapts a callback without arguments to the stored yes/no form. The wrapper itself is never
    // empty, so Press always calls it; the test for an empty callback therefore has to sit inside.
    _callback = [callback = std::move(callback)](bool) {
        if (callback) {
            callback();
        }
    };
}

void SystemDialog::ShowConfirm(const std::string& title, const std::string& message,
                               const std::string& yes, const std::string& no,
                               std::function<void(bool)> callback) {
    SetTexts(title, message);
    _yesLabel->SetText(engine::Text::EscapeMarkup(yes));
    _noLabel->SetText(engine::Text::EscapeMarkup(no));
    _okButton->SetActive(false);
    _yesButton->SetActive(true);
    _noButton->SetActive(true);
    _callback = std::move(callback);
}

void SystemDialog::Press(bool yes) {
    // Taken out before closing because the dialog goes back to the cache: a callback that opens
    // the next dialog may get this same instance and store a new callback in it. Clearing the
    // member also means a second press finds nothing to call.
    std::function<void(bool)> callback = std::move(_callback);
    _callback = {};
    CloseSelf(false);
    if (callback) {
        callback(yes);
    }
}

void RegisterSystemDialog() {
    ViewRegistry* registry = ViewRegistry::I();
    if (!registry->Contains(SystemDialog::IDENTIFIER)) {
        registry->Register<SystemDialog>(SystemDialog::IDENTIFIER, EUILayer::AlwaysOnTop,
                                         &SystemDialog::Build);
    }
}

}  // namespace Korvane
