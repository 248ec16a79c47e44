// No ad covers what the player is about to press: every popup of the game, opened over a
// screen whose collapsible banner has opened and whose medium rectangle shows, keeps its
// card and buttons outside every ad on screen, on both canvases and with larger text.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "framework/comfort/comfort_settings.h"
#include "framework/views/system_dialog.h"
#include "game/content/view_ids.h"
#include "game/ui/common/common_views.h"
#include "game/ui/gallery/gallery.h"
#include "game/ui/gallery/gallery_stage.h"
#include "game/ui/gallery/sample_player.h"
#include "game/ui/game_views.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

// One run of the suite: the name that ends up in the test's name, the canvas to lay out on, and
// the text size in percent, where 100 is unscaled.
struct Screen {
    const char* name;
    engine::Vec2 canvas;
    int textScale;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const Screen& s, std::ostream* os) {
    *os << s.name;
}

class PopupsClearOfAds : public ::testing::TestWithParam<Screen> {};

TEST_P(PopupsClearOfAds, EveryPopupsCardAndButtonsLieOutsideEveryAd) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    Korvane::ComfortSettings comfort;
    comfort.SetTextScalePercent(GetParam().textScale);
    // The scope is declared after the settings it is given and before the stage, so it is
    // destroyed before those settings and stays in force for the stage's whole life.
    const Korvane::ScopedComfortSettings scope(comfort);
    GalleryStage stage(GetParam().canvas,
                       std::filesystem::path(ELEMIX_TEST_TMP) / "popups_clear_of_ads");
    ASSERT_TRUE(stage.IsReady());
    ASSERT_TRUE(StageSamplePlayer(stage.Runtime()));
    // The game's views are registered with this context, so the scene has to be composed before
    // the registration below, and a null result ends the test here.
    const SceneContext* ctx = stage.ComposeScene();
    ASSERT_NE(ctx, nullptr);
    RegisterCommonViews();
    RegisterGameViews(*ctx);
    Korvane::RegisterSystemDialog();

    // Records the popups visited. A visit that skipped a popup, or called back for none, would
    // otherwise pass without checking anything.
    std::vector<std::string> seen;
    VisitPopupsUnderAds(stage, [&seen](const PopupUnderAds& popup) {
        seen.push_back(popup.identifier);
        // Guards the next check: with the ads closed, an empty list of covered parts would prove
        // nothing.
        EXPECT_TRUE(popup.adsWereOpen) << popup.identifier << ": the ads were not open before";
        EXPECT_EQ(popup.covered, std::vector<std::string>{}) << popup.identifier;
    });
    // These must be among the popups visited. The list is a lower bound, so further popups may be
    // visited too.
    for (const char* popup :
         {ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI, ViewIds::CLEAR_NOTICE_POPUP,
          ViewIds::NEW_ELEMENT_POPUP, ViewIds::SETTING_POPUP, ViewIds::MISSION_COMPLETE_POPUP_UI,
          ViewIds::TUTORIAL_LIBRARY_POPUP, Korvane::SystemDialog::IDENTIFIER}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), popup), seen.end()) << popup;
    }
}

// The two canvases are crossed with text at 100 and 130 percent. GoogleTest needs the names
// returned by the last argument to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Screens, PopupsClearOfAds,
                         ::testing::Values(Screen{"Phone", {1080.0f, 1920.0f}, 100},
                                           Screen{"PhoneLargerText", {1080.0f, 1920.0f}, 130},
                                           Screen{"TallPhone", {1080.0f, 2400.0f}, 100},
                                           Screen{"TallPhoneLargerText", {1080.0f, 2400.0f}, 130}),
                         [](const auto& s) { return std::string(s.param.name); });

}  // namespace
}  // namespace Varnel
