/*
 * Opens info and confirm dialogs through the view manager, clicks their buttons by name and checks
 * the answers that come back. The helpers look the dialog up afresh on each call, so they reflect
 * whether it is still shown.
 */
#include "framework/views/system_dialog.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "view_fixture.h"

namespace Korvane {
namespace {

class SystemDialogTest : public testing::ViewFixture {
  protected:
    // Returns null when no dialog is shown: the view pointer then stays null, and a dynamic_cast
    // of null is null.
    SystemDialog* Shown() {
        BaseUIView* view = nullptr;
        manager->IsSpecificViewShown(SystemDialog::IDENTIFIER, view);
        return dynamic_cast<SystemDialog*>(view);
    }
    // Usable only while a dialog is shown.
    engine::Button* ButtonNamed(const char* name) {
        return Shown()
            ->gameObject()
            ->FindChild("Card")
            ->FindChild(name)
            ->GetComponent<engine::Button>();
    }
};

TEST_F(SystemDialogTest, InfoRunsItsCallbackOnceAfterClosing) {
    int pressed = 0;
    manager->OpenSystemPopupInfo("Saved", "Your game is safe.", "OK", [&] {
        // Checked inside the callback, because the dialog must already be closed when the callback
        // runs.
        EXPECT_FALSE(manager->IsSpecificViewShown(SystemDialog::IDENTIFIER));
        ++pressed;
    });
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->UILayer(), EUILayer::AlwaysOnTop);
    ButtonNamed("Ok")->Click();
    EXPECT_EQ(pressed, 1);
    EXPECT_EQ(Shown(), nullptr);
}

TEST_F(SystemDialogTest, ConfirmAnswersYesOrNo) {
    for (const bool yes : {true, false}) {
        std::vector<bool> answers;
        manager->OpenSystemPopupConfirm("Quit?", "Leave the game", "Yes", "No",
                                        [&](bool answer) { answers.push_back(answer); });
        ButtonNamed(yes ? "Yes" : "No")->Click();
        EXPECT_EQ(answers, std::vector<bool>{yes});
    }
}

TEST_F(SystemDialogTest, AnEmptyCallbackIsSkippedAndTextsShowAsGiven) {
    manager->OpenSystemPopupConfirm("<b>", "a < b", "Yes", "No", {});
    auto* title =
        Shown()->gameObject()->FindChild("Card")->FindChild("Title")->GetComponent<engine::Text>();
    // The escaped form makes "<b>" appear as typed characters instead of acting as markup.
    EXPECT_EQ(title->text(), engine::Text::EscapeMarkup("<b>"));
    ButtonNamed("No")->Click();
    EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace Korvane
