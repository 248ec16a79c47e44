/*
 * Drives the profile popup through simulated taps, text and key presses, and compares three
 * things: the name in the user record, the text in the field, and the line shown when a character
 * is refused. The tests put a name in the record before opening the popup, because opening is what
 * carries it into the field. From then on each edit is expected in the record at once, with no
 * confirm step, so closing has nothing left to save. The table-driven tests reset the name and
 * reopen the popup for each case.
 */
#include "game/ui/popups/profile_popup.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>

#include <string>

#include "popup_fixture.h"

namespace Varnel {
namespace {

// Adds typing to the popup fixture; the text goes in through the input system, not by setting the
// field directly.
class ProfilePopupTest : public testing::PopupFixture {
  protected:
    ProfilePopup* Open() { return OpenSettled<ProfilePopup>(ProfilePopup::IDENTIFIER); }

    // Taps the name field and types, then presses backspace `backspaces` times.
    void Type(ProfilePopup* popup, const std::string& typed, int backspaces = 0) {
        // The press and the release are fed in separate frames, so the field sees a whole tap and
        // takes the focus before any text arrives.
        const engine::Vec2 at = CentreOf(*popup->NameField()->gameObject());
        Frame([&](engine::Input& in) { in.FeedPointerDown(at); });
        Frame([&](engine::Input& in) { in.FeedPointerUp(at); });
        if (!typed.empty()) {
            Frame([&](engine::Input& in) { in.FeedText(typed); });
        }
        // Each backspace gets a frame down and a frame up, so that `backspaces` counts separate
        // presses and not one key held down.
        for (int i = 0; i < backspaces; ++i) {
            Frame([](engine::Input& in) { in.FeedKeyDown(SDLK_BACKSPACE); });
            Frame([](engine::Input& in) { in.FeedKeyUp(SDLK_BACKSPACE); });
        }
    }
};

TEST_F(ProfilePopupTest, OpeningShowsTheRecordAndStoresTheSameNameAgain) {
    user->UpdatePlayerName("  Ada  ");
    // Cleared after the name is set, so that only the opening of the popup can raise the flag
    // checked below.
    user->SetDataChanged(false);
    ProfilePopup* popup = Open();
    EXPECT_EQ(popup->NameField()->text(), "  Ada  ");
    EXPECT_EQ(user->PlayerName(), "  Ada  ");
    EXPECT_TRUE(user->DataChanged()) << "the open step passes the name back to the record";
    EXPECT_EQ(popup->RankText(0), std::to_string(user->UserRank().Daily));
    EXPECT_EQ(popup->RankText(1), std::to_string(user->UserRank().Monthly));
    EXPECT_EQ(popup->RankText(2), std::to_string(user->UserRank().AllTime));
    EXPECT_EQ(popup->ScoreText(), std::to_string(user->Score()));
}

// Each case starts from "Player" with the typing added at the end: two backspaces leave "Play",
// six leave nothing, and nine show that pressing on in an empty field does no harm.
TEST_F(ProfilePopupTest, TheNameIsStoredAsTypedKeystrokeByKeystroke) {
    const struct {
        const char* what;
        std::string typed;
        int backspaces;
        std::string stored;
    } cases[] = {
        {"appended", " the 2nd", 0, "Player the 2nd"},
        {"spaces kept", "   ", 0, "Player   "},
        {"markup kept literally", "<b>x</b>", 0, "Player<b>x</b>"},
        {"emoji and accents", " Zoë 🔥", 0, "Player Zoë 🔥"},
        {"backspace", "", 2, "Play"},
        {"cleared", "", 6, ""},
        {"cleared and more", "", 9, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->UpdatePlayerName("Player");
        ProfilePopup* popup = Open();
        Type(popup, c.typed, c.backspaces);
        EXPECT_EQ(user->PlayerName(), c.stored);
        EXPECT_EQ(popup->NameField()->text(), c.stored);
        Click(popup->CloseButton());
        EXPECT_FALSE(IsShown(ProfilePopup::IDENTIFIER));
        EXPECT_EQ(user->PlayerName(), c.stored) << "closing changes nothing";
    }
}

// What the fonts cannot draw is refused as it is typed, with a line that says so; the
// rest of the keystroke is typed.
TEST_F(ProfilePopupTest, CharactersTheGameCannotDrawAreRefusedAtTyping) {
    // Only the refused characters drop out, so "Li 李 Wei" keeps both its spaces and becomes "Li
    // Wei". Control characters are dropped too, but without the line. Their literal is split
    // because a hex escape takes in every hex digit after it, and "b" is one.
    const struct {
        const char* what;
        std::string typed;
        std::string stored;
        bool refused;
    } cases[] = {
        {"Latin accents", "Zoë Ångström", "Zoë Ångström", false},
        {"Cyrillic", "Дмитрий", "Дмитрий", false},
        {"Greek", "Σοφία", "Σοφία", false},
        {"emoji", "Ana 🔥👩‍🔬", "Ana 🔥👩‍🔬", false},
        {"Chinese", "王小明", "", true},
        {"Chinese among Latin", "Li 李 Wei", "Li  Wei", true},
        {"right to left", "שלום", "", true},
        {"control characters",
         "a\x01\x1F"
         "b",
         "ab", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        user->UpdatePlayerName("");
        ProfilePopup* popup = Open();
        EXPECT_FALSE(popup->IsRefusalShown());
        Type(popup, c.typed);
        EXPECT_EQ(user->PlayerName(), c.stored);
        EXPECT_EQ(popup->IsRefusalShown(), c.refused);
        if (c.refused) {
            // Typed only after the stored name has been checked, since this letter is added to the
            // record as well.
            Type(popup, "x");
            EXPECT_FALSE(popup->IsRefusalShown()) << "the next letter typed takes the line away";
        }
        Click(popup->CloseButton());
    }
}

// A name saved by an older build with characters the fonts lack loads and stays whole;
// it draws without a missing-glyph box.
TEST_F(ProfilePopupTest, ASavedNameTheFontsLackStaysWhole) {
    user->UpdatePlayerName("王小明 Ana");
    ProfilePopup* popup = Open();
    EXPECT_EQ(popup->NameField()->text(), "王小明 Ana");
    // Only the newly typed text is checked against the fonts: "!" is accepted and the saved
    // characters before it are neither removed nor reported.
    Type(popup, "!");
    EXPECT_EQ(user->PlayerName(), "王小明 Ana!");
    EXPECT_FALSE(popup->IsRefusalShown());
    Frame([](engine::Input&) {});
}

// The popup object outlives its closing, so the pointer is still good here, and its score text has
// to follow the record even while it is hidden.
TEST_F(ProfilePopupTest, ACachedPopupFollowsTheScore) {
    ProfilePopup* popup = Open();
    Click(popup->CloseButton());
    user->AddScore(25);
    EXPECT_EQ(popup->ScoreText(), std::to_string(user->Score()));
}

}  // namespace
}  // namespace Varnel
