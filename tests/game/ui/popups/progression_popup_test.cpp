/*
 * Checks the figures of the progression popup against the real element catalogue: the overall
 * percentage, the coloured "unlocked/total" line and one bar for each group. The expected totals
 * are computed from the loaded configuration, so a larger catalogue needs no change here. The
 * tests unlock elements in the user record first and open the popup afterwards, as the figures are
 * expected to be current at each opening.
 */
#include "game/ui/popups/progression_popup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "popup_fixture.h"

namespace Varnel {
namespace {

class ProgressionPopupTest : public testing::PopupFixture {
  protected:
    ProgressionPopup* Open() { return OpenSettled<ProgressionPopup>(ProgressionPopup::IDENTIFIER); }
    int CatalogueSize() const {
        return static_cast<int>(config->ElementConfig().ElementData().elementDic.size());
    }
    // Builds the expected markup with only the unlocked count coloured: 4 of 500 gives
    // "<color=#0C9E1A>4</color>/500".
    static std::string Progress(int unlocked, int total) {
        return "<color=#0C9E1A>" + std::to_string(unlocked) + "</color>/" + std::to_string(total);
    }
};

TEST_F(ProgressionPopupTest, ANewPlayerSeesTheStartingElementsAndNeverLessThanOnePercent) {
    ProgressionPopup* popup = Open();
    const int total = CatalogueSize();
    // Four of 400 is exactly one percent, so only a larger catalogue proves that the "1%" below is
    // a minimum and not plain arithmetic.
    ASSERT_GT(total, 400) << "the real catalogue puts four elements under one percent";
    EXPECT_EQ(popup->PercentText(), "1%");
    EXPECT_EQ(popup->ProgressText(), Progress(4, total));
    // The four starting elements all belong to group 0, which is why the other bars must be empty.
    EXPECT_EQ(popup->Bar(0)->Label()->text().substr(0, 2), "4/");
    for (int group = 1; group < ProgressionPopup::GROUP_COUNT; ++group) {
        EXPECT_EQ(popup->Bar(group)->Fill(), 0.0f) << "group " << group;
    }
}

TEST_F(ProgressionPopupTest, WithEveryElementUnlockedEveryBarIsFull) {
    for (const auto& [id, info] : config->ElementConfig().ElementData().elementDic) {
        user->UnlockNewElement(id, false);
    }
    ProgressionPopup* popup = Open();
    const int total = CatalogueSize();
    EXPECT_EQ(popup->PercentText(), "100%");
    EXPECT_EQ(popup->ProgressText(), Progress(total, total));
    for (int group = 0; group < ProgressionPopup::GROUP_COUNT; ++group) {
        SCOPED_TRACE("group " + std::to_string(group));
        const std::string& label = popup->Bar(group)->Label()->text();
        // Group sizes are not known here, so the test compares the two sides of the slash: a full
        // group reads the same number twice.
        const size_t slash = label.find('/');
        ASSERT_NE(slash, std::string::npos) << label;
        EXPECT_EQ(label.substr(0, slash), label.substr(slash + 1));
        EXPECT_FLOAT_EQ(popup->Bar(group)->Fill(), 1.0f);
    }
}

TEST_F(ProgressionPopupTest, ReopeningShowsElementsUnlockedMeanwhile) {
    ProgressionPopup* popup = Open();
    Click(popup->CloseButton());
    EXPECT_FALSE(IsShown(ProgressionPopup::IDENTIFIER));
    // The result of the fixture's pair is not a starting element, so the count goes from 4 to 5.
    user->UnlockNewElement(pairs.result, false);
    popup = Open();
    EXPECT_EQ(popup->ProgressText(), Progress(5, CatalogueSize()));
}

}  // namespace
}  // namespace Varnel
