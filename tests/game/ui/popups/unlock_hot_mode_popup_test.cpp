// The hot craft unlock popup hands the player's answer to its opener: OK leaves the popup
// open for the opener to close, Close closes it first.
#include "game/ui/popups/unlock_hot_mode_popup_ui.h"

#include <string>
#include <vector>

#include "popup_fixture.h"

namespace Varnel::testing {
namespace {

class UnlockHotModePopupTest : public PopupFixture {
  protected:
    void SetUp() override {
        PopupFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        popup = OpenSettled<UnlockHotModePopupUI>(UnlockHotModePopupUI::IDENTIFIER);
        ASSERT_NE(popup, nullptr);
        popup->SetData([this](bool accepted) {
            answers.push_back(std::string(accepted ? "ok" : "close") +
                              (IsShown(UnlockHotModePopupUI::IDENTIFIER) ? " open" : " closed"));
        });
    }

    UnlockHotModePopupUI* popup = nullptr;
    std::vector<std::string> answers;
};

TEST_F(UnlockHotModePopupTest, OkAnswersTrueAndStaysOpen) {
    Click(popup->OkButton());
    EXPECT_EQ(answers, (std::vector<std::string>{"ok open"}));
}

TEST_F(UnlockHotModePopupTest, CloseClosesThenAnswersFalse) {
    Click(popup->CloseButton());
    EXPECT_EQ(answers, (std::vector<std::string>{"close closed"}));
}

}  // namespace
}  // namespace Varnel::testing
