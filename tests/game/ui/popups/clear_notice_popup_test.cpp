/*
 * Answers the clear notice both ways over two pieces: No keeps them, Yes removes them. Either
 * answer closes the popup and sets game time, stopped while it is open, running again.
 */
#include "game/ui/popups/clear_notice_popup.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace Varnel {
namespace {

class ClearNoticePopupTest : public testing::PopupFixture {
  protected:
    ClearNoticePopup* Open() { return OpenSettled<ClearNoticePopup>(ClearNoticePopup::IDENTIFIER); }
};

TEST_F(ClearNoticePopupTest, NoKeepsThePiecesAndYesClearsThemWithoutDeletions) {
    Spawn(pairs.first, {-2.0f, 2.0f});
    Spawn(pairs.second, {2.0f, 2.0f});
    Frame();
    // Drops what spawning logged, so the last check covers only the two answers.
    log.clear();

    ClearNoticePopup* popup = Open();
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 0.0f);
    Click(popup->NoButton());
    EXPECT_FALSE(IsShown(ClearNoticePopup::IDENTIFIER));
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 1.0f);
    EXPECT_EQ(PieceCount(), 2u);

    popup = Open();
    Click(popup->YesButton());
    EXPECT_FALSE(IsShown(ClearNoticePopup::IDENTIFIER));
    EXPECT_FLOAT_EQ(rt.clock().TimeScale(), 1.0f);
    EXPECT_EQ(PieceCount(), 0u);
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
}  // namespace Varnel
