/*
 * Checks the loading screen's caption dots, its fill bar and the wait that a fill returns, and
 * checks the starting element pictures against the generated catalogue. The screen is opened
 * through the view manager and then advanced with simulated frames. A fill returns an awaitable,
 * and the tests poll its await_ready instead of suspending a coroutine on it. Caption and fill run
 * side by side until a fill to 1 is requested, which ends the loading state.
 */
#include "game/ui/common/loading_ui.h"

#include <gtest/gtest.h>

#include "common_view_fixture.h"
#include "engine/core/game_object.h"
#include "engine/paths.h"
#include "game/content/content_json.h"
#include "game/content/content_tables.h"
#include "game/content/define.h"
#include "game/ui/common/common_look.h"
#include "support/generated_content.h"

namespace Varnel {
namespace {

class LoadingUITest : public testing::CommonViewFixture {
  protected:
    static std::string WithDots(int n) {
        return std::string(LoadingUI::CAPTION) + std::string(static_cast<size_t>(n), '.');
    }
    LoadingUI* Open() { return manager->Open<LoadingUI>(LoadingUI::IDENTIFIER); }
};

// The loading and home screens draw the starting elements before the catalogue is up:
// their pictures must be the ones the catalogue gives them (Air is not Dust).
TEST(StartingElementPictures, AreTheCataloguesOwn) {
    ASSERT_TRUE(elemix_testing::GeneratedContentExists());
    ContentTables tables;
    ASSERT_TRUE(LoadContentTables(engine::Paths::ContentDir(), tables));
    const ElementDic& catalogue = tables.elementConfig.ElementData().elementDic;
    // The two lists are paired by index, so their lengths must match before the loop reads both
    // with the same i.
    ASSERT_EQ(std::size(CommonLook::STARTING_ELEMENT_PICTURES), Define::TIER_1_ELEMENTS.size());
    for (size_t i = 0; i < Define::TIER_1_ELEMENTS.size(); ++i) {
        const std::string& id = Define::TIER_1_ELEMENTS[i];
        const auto entry = catalogue.find(id);
        ASSERT_NE(entry, catalogue.end()) << id;
        EXPECT_EQ(CommonLook::STARTING_ELEMENT_PICTURES[i], entry->second.symbolIndex)
            << entry->second.name;
    }
}

TEST_F(LoadingUITest, IsRegisteredAboveEverything) {
    LoadingUI* loading = Open();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->UILayer(), Korvane::EUILayer::AlwaysOnTop);
    EXPECT_TRUE(loading->IsLoading());
    EXPECT_FLOAT_EQ(loading->FillAmount(), 0.0f);
}

TEST_F(LoadingUITest, TheCaptionCountsOneTwoThreeNoneEveryFifthOfASecond) {
    LoadingUI* loading = Open();
    // Sampled between the changes.
    const struct {
        double at;
        int dots;
    } samples[] = {{0.1, 1}, {0.3, 2}, {0.5, 3}, {0.7, 0}, {0.9, 1}, {1.1, 2}};
    for (const auto& s : samples) {
        RunUntil(s.at);
        EXPECT_EQ(loading->Caption(), WithDots(s.dots)) << "at " << s.at << " s";
    }
}

TEST_F(LoadingUITest, APartialFillKeepsTheCaptionGoing) {
    LoadingUI* loading = Open();
    auto wait = loading->Fill(0.5f, 0.4f);
    RunUntil(0.2);
    // Halfway through 0.4 s the bar is at 0.25; one 0.05 s frame moves it 0.0625, so the tolerance
    // allows for about one frame.
    EXPECT_NEAR(loading->FillAmount(), 0.25f, 0.07f);
    EXPECT_FALSE(wait.await_ready());
    RunUntil(0.5);
    EXPECT_FLOAT_EQ(loading->FillAmount(), 0.5f);
    EXPECT_TRUE(wait.await_ready());
    EXPECT_TRUE(loading->IsLoading());
    // No dots at 0.7 s is the same point of the cycle as without a fill, so the fill has not
    // restarted the caption.
    RunUntil(0.7);
    EXPECT_EQ(loading->Caption(), WithDots(0));
}

TEST_F(LoadingUITest, AFillToTheEndFreezesTheCaptionAtThreeDots) {
    LoadingUI* loading = Open();
    RunUntil(0.3);
    auto wait = loading->Fill(1.0f, 0.5f);
    // Both change inside the call, before another frame runs: the caption would show two dots at
    // 0.3 s but jumps to three.
    EXPECT_FALSE(loading->IsLoading());
    EXPECT_EQ(loading->Caption(), WithDots(3));
    RunUntil(0.9);
    EXPECT_TRUE(wait.await_ready());
    EXPECT_FLOAT_EQ(loading->FillAmount(), 1.0f);
    RunUntil(2.0);
    EXPECT_EQ(loading->Caption(), WithDots(3));
}

TEST_F(LoadingUITest, ANewFillReplacesTheOneUnderWay) {
    LoadingUI* loading = Open();
    auto first = loading->Fill(1.0f, 10.0f);
    RunUntil(0.2);
    auto second = loading->Fill(0.3f, 0.2f);
    EXPECT_TRUE(first.await_ready());  // its waiter is let go
    // The second fill runs from 0.2 s to 0.4 s. The first would need 10 s, so a bar resting at 0.3
    // shows that it no longer drives the value.
    RunUntil(0.6);
    EXPECT_FLOAT_EQ(loading->FillAmount(), 0.3f);
    EXPECT_TRUE(second.await_ready());
}

}  // namespace
}  // namespace Varnel
