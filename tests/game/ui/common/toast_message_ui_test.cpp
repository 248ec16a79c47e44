/*
 * Checks a toast's life from opening to closing, its reuse and its transparency to touches. Show
 * opens the view and then sets its text; the scale starts at 0, grows to 1, shrinks again, and the
 * view closes itself after about a second. The closed view stays in the manager's cache, and the
 * next opening gets the same object back.
 */
#include "game/ui/common/toast_message_ui.h"

#include <gtest/gtest.h>

#include "common_view_fixture.h"
#include "engine/core/game_object.h"

namespace Varnel {
namespace {

class ToastTest : public testing::CommonViewFixture {
  protected:
    ToastMessageUI* Show(const std::string& text) {
        ToastMessageUI* toast = manager->Open<ToastMessageUI>(ToastMessageUI::IDENTIFIER);
        toast->SetData(text);
        return toast;
    }
    static float Scale(ToastMessageUI* toast) {
        return toast->gameObject()->FindChild("Toast")->transform().LocalScale().x;
    }
};

TEST_F(ToastTest, PopsInHoldsAndClosesItselfAfterOneSecond) {
    ToastMessageUI* toast = Show("Locked");
    EXPECT_TRUE(toast->IsUnique());
    EXPECT_FLOAT_EQ(Scale(toast), 0.0f);
    RunUntil(0.5);
    EXPECT_FLOAT_EQ(Scale(toast), 1.0f);
    RunUntil(0.9);
    EXPECT_GT(Scale(toast), 0.0f);
    EXPECT_LT(Scale(toast), 1.0f);
    RunUntil(0.95);
    EXPECT_TRUE(manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER));
    RunUntil(1.05);
    EXPECT_FALSE(manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER));
    EXPECT_EQ(manager->CachedCount(ToastMessageUI::IDENTIFIER), 1u);
}

TEST_F(ToastTest, OpeningAgainReplaysWithTheNewText) {
    ToastMessageUI* first = Show("Reach level 3");
    RunUntil(1.1);
    ToastMessageUI* again = Show("Reach level 5");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->Message(), "Reach level 5");
    EXPECT_FLOAT_EQ(Scale(again), 0.0f);
    // Reopened at 1.1 s, the toast is due to close at about 2.1 s, so it is checked just before
    // and just after that.
    RunUntil(2.0);
    EXPECT_TRUE(manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER));
    RunUntil(2.2);
    EXPECT_FALSE(manager->IsSpecificViewShown(ToastMessageUI::IDENTIFIER));
}

TEST_F(ToastTest, LetsTouchesThrough) {
    Show("Hello");
    // By 0.5 s the toast is at full scale, so the pointer is tested against its full size and not
    // against a view still scaled to 0.
    RunUntil(0.5);
    EXPECT_FALSE(manager->IsPointerOverUIObject());
    rt.Frame(DT, [](engine::Input& in) { in.FeedPointerMove({540, 1920 - 340 - 66}); });
    EXPECT_FALSE(manager->IsPointerOverUIObject());
}

}  // namespace
}  // namespace Varnel
