// The hot craft content rules: conflicts with the main catalogue fail unless marked, the
// picture's colours are checked, and the report gives each theme's figures.

#include "game/content/hot_craft_rules.h"

#include <gtest/gtest.h>

#include "content_fixture.h"
#include "game/content/tsv_reader.h"

namespace Varnel {
namespace {

using testing::ContentFixture;

// Joins errors and warnings alike, one per line, so that a test can look for a finding together
// with its file, row and severity.
std::string Diagnostics(const ContentBuild& build) {
    std::string text;
    for (const ContentDiagnostic& d : build.diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

// An empty part is found in any text, so a case that expects no particular message can leave it
// empty and rest on the error check alone.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The fixture's theme also holds Water, Fire and Mist, which the main catalogue knows
// (Water and Fire by name): `recipe` is one more theme recipe row.
ContentFixture WithThemeRecipe(const std::string& recipe) {
    // The added rows give theme 1 elements whose names also occur in the main catalogue; without
    // them the recipe under test would name elements the theme does not have.
    ContentFixture fixture;
    for (const char* row : {"1\tHAF\tWater\t💧\t1", "1\tHAG\tFire\t🔥\t1", "1\tHAH\tMist\t🌫️\t2",
                            "1\tHAI\tSteam\t☁️\t2"}) {
        fixture.hotElements.lines.push_back(row);
    }
    fixture.hotRecipes.lines.push_back(recipe);
    return fixture;
}

// Fire + Water = Mist is an error until it is marked yes. A mark on a pair without a conflict is
// only a warning, so that case expects a message but no error, while a mark other than yes is an
// error in itself.
TEST(HotCraftRulesTest, APairTheMainGameMakesIntoSomethingElseFailsUnlessMarked) {
    const struct {
        const char* name;
        const char* recipe;
        bool error;
        const char* found;
    } cases[] = {
        {"unmarked conflict", "1\tFire\tWater\tMist\t", true,
         "hotcraft_recipes.tsv:4: error: [1] conflicts with the main catalogue: Fire + Water = "
         "Mist (the main game makes Steam); change it or mark it DiffersFromMain"},
        {"marked conflict", "1\tFire\tWater\tMist\tyes", false, ""},
        {"same result, any case", "1\tWATER\tfire\tsteam\t", false, ""},
        {"a mark on a pair the main game leaves alone", "1\tWater\tWater\tMist\tyes", false,
         "hotcraft_recipes.tsv:4: warning: [1] marked DiffersFromMain but the main catalogue"},
        {"a mark that is not yes", "1\tFire\tWater\tMist\tsure", true,
         "hotcraft_recipes.tsv:4: error: [sure] DiffersFromMain is empty or 'yes'"},
    };
    for (const auto& c : cases) {
        const ContentBuild build = WithThemeRecipe(c.recipe).Build();
        const std::string text = Diagnostics(build);
        EXPECT_EQ(build.diagnostics.HasErrors(), c.error) << c.name << "\n" << text;
        EXPECT_TRUE(Has(text, c.found)) << c.name << "\n" << text;
    }
}

// A colour is a # with six hex digits, and a space after the comma is allowed. #C0EB7 fails for
// having five digits, #38D9AZ for the Z, and #C0EB75 alone because one colour is too few.
TEST(HotCraftRulesTest, ThemeColoursAreTwoOrThreeHexColours) {
    for (const auto& [colors, ok] : {std::pair{"#C0EB75, #38D9A9", true},
                                     {"#C0EB75,#38D9A9,#000000", true},
                                     {"#C0EB75", false},
                                     {"green, blue", false},
                                     {"#C0EB7, #38D9A9", false},
                                     {"#C0EB75, #38D9AZ", false}}) {
        ContentFixture fixture;
        fixture.hotLevels.lines[1] =
            std::string(
                "1\tGarden\t🌱\t0\tSeed, Sprout, Pot\tSeed, Soil, Sprout, Pot\tSeed, "
                "Soil\t") +
            colors;
        const ContentBuild build = fixture.Build();
        EXPECT_EQ(build.diagnostics.HasErrors(), !ok) << colors << "\n" << Diagnostics(build);
        if (ok) {
            // A valid cell must also reach the built table in full: two colours in the cell give
            // two entries, three give three.
            EXPECT_EQ(build.tables.hotModeLevelConfig.Datas().at(0).ThemeColors.size(),
                      SplitCellList(colors, ',').size());
        } else {
            EXPECT_TRUE(Has(Diagnostics(build), "hotcraft_levels.tsv:2: error: [1] ThemeColors"));
        }
    }
}

// A second theme, dearer than the first but shallower: one step from its start.
ContentFixture WithShallowDearTheme() {
    // Rocks costs 100 where Garden costs 0, but Pebble + Dust makes Sand at once, so its depth is
    // 1 against Garden's 2.
    ContentFixture fixture;
    fixture.hotLevels.lines.push_back(
        "2\tRocks\t🪨\t100\tPebble, Dust, Sand\tPebble, Dust, Sand\tPebble, Dust\t#CED4DA, "
        "#845EF7");
    for (const char* row :
         {"2\tHBB\tPebble\t🪨\t1", "2\tHBC\tDust\t🌫️\t1", "2\tHBD\tSand\t🧱\t2"}) {
        fixture.hotElements.lines.push_back(row);
    }
    fixture.hotRecipes.lines.push_back("2\tPebble\tDust\tSand\t");
    return fixture;
}

TEST(HotCraftRulesTest, ReportGivesEachThemesFiguresInPriceOrder) {
    ContentFixture fixture = WithShallowDearTheme();
    // A second way to make Sand gives Rocks two recipes for three elements, hence the 0.67 below,
    // and leaves its depth at 1.
    fixture.hotRecipes.lines.push_back("2\tPebble\tPebble\tSand\t");
    const ContentBuild build = fixture.Build();
    ASSERT_FALSE(build.diagnostics.HasErrors()) << Diagnostics(build);
    const nlohmann::ordered_json report = HotCraftReport(build.model);
    ASSERT_EQ(report.size(), 2u);
    EXPECT_EQ(report[0]["name"], "Garden");
    EXPECT_EQ(report[0]["elements"], 4);
    EXPECT_EQ(report[0]["recipes"], 2);
    // This ratio counts all elements of the theme, starting ones included: 2 recipes / 4 elements
    // = 0.5.
    EXPECT_DOUBLE_EQ(report[0]["recipesPerElement"].get<double>(), 0.5);
    EXPECT_EQ(report[0]["depth"], 2);
    EXPECT_EQ(report[0]["price"], 0);
    EXPECT_TRUE(report[0]["conflicts"].empty());
    EXPECT_EQ(report[1]["name"], "Rocks");
    EXPECT_DOUBLE_EQ(report[1]["recipesPerElement"].get<double>(), 0.67);
    EXPECT_EQ(report[1]["depth"], 1);
    EXPECT_EQ(report[1]["price"], 100);

    // The mark stops the error but does not hide the conflict: the report still lists it, with
    // marked set to true.
    const ContentBuild marked = WithThemeRecipe("1\tFire\tWater\tMist\tyes").Build();
    const nlohmann::ordered_json conflicts = HotCraftReport(marked.model)[0]["conflicts"];
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0]["recipe"], "Fire + Water = Mist (the main game makes Steam)");
    EXPECT_EQ(conflicts[0]["marked"], true);
}

// Both findings are warnings, so the content still builds. Garden starts with two of its four
// elements, which leaves two made in play by two recipes: 2 / 2 = 1.0, below the 1.4 asked for.
// The report's 0.5 for the same theme divides by all four elements instead.
TEST(HotCraftRulesTest, ThinOrShallowerDearThemesAreWarnings) {
    const ContentBuild build = WithShallowDearTheme().Build();
    EXPECT_FALSE(build.diagnostics.HasErrors());
    const std::string text = Diagnostics(build);
    EXPECT_TRUE(Has(text,
                    "hotcraft_levels.tsv:3: warning: [2] depth 1 is below that of the "
                    "cheaper theme Garden (2); depth rises with the price"))
        << text;
    EXPECT_TRUE(Has(text,
                    "hotcraft_levels.tsv:2: warning: [1] 2 recipes for 2 elements made in play; "
                    "a theme offers at least 1.4 per element it makes"))
        << text;
}

// The expected flag lets one table hold findings that must appear and findings that must not. A
// variant mark drops the warning about Steam, and Water gives none because its picture is the main
// catalogue's.
TEST(HotCraftRulesTest, ThemePicturesAreOwnAndMatchTheMainCatalogue) {
    const struct {
        const char* name;
        std::vector<std::string> marks;  // hotcraft_marks.tsv rows
        const char* found;
        bool expected;
    } cases[] = {
        // The fixture's Seed and Sprout are both drawn 🌱.
        {"a shared picture", {}, "[HAD] Garden: Sprout shares its picture 🌱 with Seed", true},
        // The theme's Steam is ☁️, the main catalogue's 🌫️.
        {"a main name drawn otherwise",
         {},
         "[HAI] Garden: Steam is drawn ☁️ here but 🌫️ in the main catalogue; use that "
         "picture or "
         "mark it a themed variant",
         true},
        {"a themed variant", {"1\tSteam\tvariant"}, "Steam is drawn", false},
        {"the main picture", {}, "Water is drawn", false},
    };
    for (const auto& c : cases) {
        // Fire + Water = Steam agrees with the main catalogue, so no recipe conflict adds an error
        // to the picture findings.
        ContentFixture fixture = WithThemeRecipe("1\tFire\tWater\tSteam\t");
        // The sources are taken out of the fixture so that the marks table can be put in before
        // the content is built.
        ContentSources sources = fixture.Sources();
        // With no mark rows the table is just its header, which must build without an error.
        std::string marks = "Theme\tElement\tMark\n";
        for (const std::string& row : c.marks) {
            marks += row + "\n";
        }
        sources.hotcraftMarks = TsvSource{"hotcraft_marks.tsv", marks};
        const ContentBuild build = BuildContent(sources, ContentFixture::Emoji());
        const std::string text = Diagnostics(build);
        EXPECT_FALSE(build.diagnostics.HasErrors()) << c.name << "\n" << text;
        EXPECT_EQ(Has(text, c.found), c.expected) << c.name << "\n" << text;
    }
}

}  // namespace
}  // namespace Varnel
