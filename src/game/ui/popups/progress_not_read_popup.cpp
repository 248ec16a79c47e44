/*
 * Shows a notice with a fixed message, the path of a folder and one OK button. Build leaves the
 * folder line empty, so whoever opens the popup has to call SetData for a path to appear. OK plays
 * the click sound and closes the popup.
 */
#include "game/ui/popups/progress_not_read_popup.h"

#include "framework/views/view_builder.h"
#include "framework/views/view_style.h"
#include "game/ui/element/icon_markup.h"
#include "game/ui/element/view_calls.h"
#include "game/ui/popups/click_binding.h"
#include "game/ui/popups/popups_look.h"

namespace Varnel {
namespace {

using namespace Korvane::ViewBuilder;
namespace Style = Korvane::ViewStyle;
namespace Look = PopupsLook;

const std::string EMPTY;

}  // namespace

ProgressNotReadPopup* ProgressNotReadPopup::Build(engine::GameObject& root) {
    auto* popup = root.AddComponent<ProgressNotReadPopup>();
    PopupFrame frame = CreatePopupFrame(root, Look::NOT_READ_CARD_HEIGHT, "Progress not read");
    popup->SetAnimator(frame.animator);
    // The card's inner width, with the padding taken off both sides, so the wrapped texts stay
    // within it.
    const float width = Style::CARD_WIDTH - 2.0f * Style::CARD_PADDING;
    CreateLabel(*frame.body, "Icon", IconMarkup("🗂️", ""), {.size = 120.0f, .autoSize = false},
                TOP, {0.0f, 0.0f}, Look::NOT_READ_ICON_BOX);
    // The message's box runs from 180 to 180 + 200 = 380 and the folder's begins at 400, so a
    // longer message may need both moved.
    CreateLabel(*frame.body, "Message", MESSAGE,
                {.size = Style::BODY_SIZE, .color = Style::INK_SOFT, .wrap = true}, TOP,
                {0.0f, Look::NOT_READ_MESSAGE_TOP}, {width, Look::NOT_READ_MESSAGE_HEIGHT});
    popup->_txtFolder =
        CreateLabel(*frame.body, "Folder", "", {.size = Look::NOT_READ_FOLDER_SIZE, .wrap = true},
                    TOP, {0.0f, Look::NOT_READ_FOLDER_TOP}, {width, Look::NOT_READ_FOLDER_HEIGHT});
    const ButtonParts ok = CreateCardButton(frame, "Ok", "OK", ButtonStyle::Primary, 0, 1);
    popup->_btnOk = ok.button;
    BindClick(*ok.button, popup, &ProgressNotReadPopup::OnButtonOkClicked);
    return popup;
}

// The label is the only place the path is kept; Folder reads it back from there and gives an empty
// string once the label is gone.
void ProgressNotReadPopup::SetData(const std::string& folder) {
    if (engine::Text* text = _txtFolder.Get()) {
        text->SetText(folder);
    }
}

const std::string& ProgressNotReadPopup::Folder() const {
    const engine::Text* text = _txtFolder.Get();
    return text ? text->text() : EMPTY;
}

void ProgressNotReadPopup::OnButtonOkClicked() {
    ViewCalls::PlayClickSound();
    CloseSelf(false);
}

}  // namespace Varnel
