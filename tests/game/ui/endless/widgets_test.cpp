/*
 * Checks how numbers are turned into text and how the progress bar turns a tier group into a label
 * and a fill. The number cases are plain calls; the bar is built in the fixture's runtime, fed
 * from the progression manager and read back. The log is captured only around the group that does
 * not exist, where one error is expected.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/log.h"
#include "engine/ui/text.h"
#include "framework/views/view_builder.h"
#include "game/content/all_config.h"
#include "game/progress/progress_fixture.h"
#include "game/progress/user_data.h"
#include "game/ui/endless/number_text.h"
#include "game/ui/endless/progress_bar.h"
#include "support/log_lines.h"

namespace Varnel {
namespace {

TEST(FormatNumber, PrintsWholeValuesWithoutDecimalsAndOthersAsNeeded) {
    // 0.1f widens to a double slightly above 0.1, so the text has to be rounded to come out as
    // "0.1". Not-a-number prints as "0".
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},    {120.0, "120"},  {-15.0, "-15"},     {12.5, "12.5"},
        {0.1f, "0.1"}, {1e20, "1e+20"}, {std::nan(""), "0"}};
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(FormatNumber(value), text) << value;
    }
}

class ProgressBarTest : public testing::ProgressTest {};

TEST_F(ProgressBarTest, ShowsUnlockedOverTotalOfTheGroupAndFillsToTheirRatio) {
    user->SetData("");
    engine::GameObject* parent = runtime.CreateGameObject("Bar");
    ProgressBar* bar = ProgressBar::Build(*parent);
    bar->SetData(*ProgressionManager::I(), 0);  // the four starting elements of 4 + fillers
    EXPECT_EQ(bar->Label()->text(), "4/" + std::to_string(4 + testing::FILLER_COUNT));
    EXPECT_FLOAT_EQ(bar->Fill(), 4.0f / (4 + testing::FILLER_COUNT));
    engine::Log::StartCapture();
    // The same bar is used again, so the label and fill of group 0 have to be overwritten, not
    // just left unset.
    bar->SetData(*ProgressionManager::I(),
                 3);  // a group without elements shows empty, not a division by zero
    EXPECT_THAT(test_support::ErrorLines(engine::Log::StopCapture()),
                ::testing::ElementsAre(::testing::HasSubstr("no tier group 3")));
    EXPECT_EQ(bar->Label()->text(), "0/0");
    EXPECT_FLOAT_EQ(bar->Fill(), 0.0f);
}

}  // namespace
}  // namespace Varnel
