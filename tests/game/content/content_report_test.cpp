/*
 * Builds one report from the fixture content and checks its figures twice, first as JSON values
 * and then as the text made from that JSON. The fixture class makes the sheet and the report
 * afresh for each test, so a test can read both without affecting another. The numbers follow from
 * eight elements and five recipes, so a change to the shared fixture content changes them here
 * too.
 */
#include "game/content/content_report.h"

#include <gtest/gtest.h>

#include "content_fixture.h"

namespace Varnel {
namespace {

using testing::ContentFixture;

class ContentReportTest : public ::testing::Test {
  protected:
    ContentReportTest() {
        sheet = ContentFixture::Emoji();
        sheet.Add("🌋", 105, true);  // Lava's picture drawn as a composed one
        report = ContentReport(ContentFixture().Build().model, sheet);
    }
    EmojiSheet sheet;
    nlohmann::ordered_json report;
};

TEST_F(ContentReportTest, CountsPicturesRecipesAndUsesPerElement) {
    const auto& balance = report["balance"];
    EXPECT_EQ(balance["distinctPictures"], 8);
    EXPECT_EQ(balance["composedPictures"], 1);
    EXPECT_EQ(balance["composedElements"][0], "Lava");
    EXPECT_TRUE(balance["sharedPictures"].empty());
    // Starters have no recipe; Mountain has two.
    EXPECT_EQ(balance["recipesPerElement"]["counts"]["0"], 4);
    // The counts must agree with the totals: 4 + 3 + 1 is the eight elements, and 3 x 1 + 1 x 2 is
    // the five recipes.
    EXPECT_EQ(balance["recipesPerElement"]["counts"]["1"], 3);
    EXPECT_EQ(balance["recipesPerElement"]["counts"]["2"], 1);
    // Earth + Earth counts once for Earth.
    EXPECT_EQ(balance["topIngredients"][0]["name"], "Earth");
    EXPECT_EQ(balance["topIngredients"][0]["recipes"], 3);
    // Three of the five recipes use Earth: 3 / 5 = 0.6.
    EXPECT_DOUBLE_EQ(balance["topIngredients"][0]["share"].get<double>(), 0.6);
    EXPECT_EQ(balance["deadEnds"]["total"], 2);  // Cloud and Mountain
    EXPECT_EQ(balance["deadEnds"]["byTierGroup"]["0"], 2);
}

TEST_F(ContentReportTest, PairChanceCountsEveryPairOfTheFirstFinds) {
    // All eight elements are found within 14: 5 of their 36 pairs make something.
    EXPECT_DOUBLE_EQ(report["balance"]["pairChance"]["14"].get<double>(), 0.139);
    // A count beyond the eight elements adds no pairs, so the chance stays at 5 / 36, rounded to
    // 0.139.
    EXPECT_DOUBLE_EQ(report["balance"]["pairChance"]["100"].get<double>(), 0.139);
    EXPECT_TRUE(report["balance"]["landmarkGenerations"].empty());
}

TEST_F(ContentReportTest, TheTextFormNamesEveryFigure) {
    const std::string text = ContentReportText(report);
    for (const char* expected :
         {"8 elements, 5 recipes", "pictures: 8 distinct, 1 composed, 0 shared",
          "recipes per element: mean 0.63 (0: 4, 1: 3, 2: 1, 3: 0, 4: 0, 5+: 0)",
          "dead ends: 2 (0 marked final); by tier band 0:2 1:0", "Earth 3 (60.0%)", "N=14 13.9%",
          "landmark generations:"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

}  // namespace
}  // namespace Varnel
