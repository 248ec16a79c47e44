/*
 * Checks how tab-separated content sources become the tables the game reads, and what is reported
 * when a row breaks a rule. Tests start from a fresh ContentFixture, in many cases edit its lines
 * or sources, run the build and then look at the tables, the model or the text of the diagnostics.
 * No state passes from one test to another, so their order does not matter. Expected ids, picture
 * indexes and line numbers come from the rows of the fixture, so an edit there has to be matched
 * here. The content targets are a separate pass that adds its findings to a finished build.
 */
#include "game/content/content_builder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content_fixture.h"
#include "game/content/content_targets.h"
#include "game/content/recipe_helper.h"

namespace Varnel {
namespace {

using testing::ContentFixture;

// Joins the diagnostics, one per line. Warnings are included as well as errors, which the target
// tests rely on; HasErrors() is the check for errors alone.
std::string Errors(const ContentBuild& build) {
    std::string text;
    for (const ContentDiagnostic& d : build.diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

TEST(ContentBuilderTest, BuildsTheCatalogueShapes) {
    const ContentBuild build = ContentFixture().Build();
    ASSERT_FALSE(build.diagnostics.HasErrors()) << Errors(build);

    const ElementDataSO& elements = build.tables.elementConfig;
    EXPECT_EQ(elements.ElementCount(), 8);
    // Steam's emoji is the fifth in the fixture sheet, which counts from 100, so its index is 104;
    // the 2 is its tier.
    EXPECT_EQ(elements.ElementData().elementDic.at("F"), (ElementInfo{104, "Steam", 2}));
    EXPECT_EQ(elements.ElementData().elementDic.begin()->first, "B");  // authored order
    EXPECT_EQ(elements.GetGroupElementCount(0), 8);
    EXPECT_EQ(elements.GetGroupElementCount(5), 0);

    // Each recipe under both ingredients, a same-element pair once, authored order.
    const RecipeDic& usedIn = build.tables.recipeUsedInConfig.RecipeData().recipeDic;
    // Fire is in Water + Fire and Earth + Fire, so its entry has two triples of first, second and
    // result id. The ingredients keep the order of their row, even under the second one.
    EXPECT_EQ(usedIn.at("C"), "B,C,F;D,C,G");
    EXPECT_EQ(usedIn.at("D"), "D,C,G;G,D,I;D,D,I");
    EXPECT_EQ(build.tables.recipeCreatedConfig.RecipeData().recipeDic.at("I"), "G,D,I;D,D,I");
    // Counts recipes, five in the fixture, and not the four elements they make: Mountain has two.
    EXPECT_EQ(build.tables.recipeCreatedConfig.RecipeCount(), 5);
    EXPECT_FALSE(usedIn.contains("H"));  // Cloud makes nothing
    // C,B and E,F reverse the order of their rows, so a lookup must not depend on which ingredient
    // comes first; D,D combines an element with itself.
    for (const auto& [a, b] : {std::pair{"B", "C"}, {"C", "B"}, {"E", "F"}, {"D", "D"}}) {
        EXPECT_TRUE(RecipeHelper::IsCombination(RecipeHelper::GetRecipeResult(a, b, usedIn)))
            << a << b;
    }

    const auto& levels = build.tables.minigameConfig.Datas();
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[1].targetElementId, "H");
    EXPECT_EQ(levels[1].elementIdList, (std::vector<std::string>{"B", "C", "E"}));
    // Names in the level row have become ids: the last step, Steam + Air = Cloud, is stored as its
    // two ingredients followed by the result.
    EXPECT_EQ(levels[1].HintStepList.back().ElementList, (std::vector<std::string>{"F", "E", "H"}));
    EXPECT_EQ(levels[1].targetElementName, "Cloud");

    const auto& themes = build.tables.hotModeLevelConfig.Datas();
    ASSERT_EQ(themes.size(), 1u);
    EXPECT_EQ(themes[0].StartElementList, (std::vector<std::string>{"HAB", "HAC"}));
    // Soil is the second ingredient of both theme recipes, so HAC lists both, in the same format
    // as the main table.
    EXPECT_EQ(themes[0].RecipeUsedInData.at("HAC"), "HAB,HAC,HAD;HAD,HAC,HAE");
    EXPECT_EQ(themes[0].ThemeSprite, 108);
    EXPECT_EQ(build.tables.hotModeElementConfig.ElementData().elementDic.size(), 4u);
}

// One bad row and the diagnostic it has to cause. The row may cause others too, because the test
// searches the whole output for this text.
struct BrokenRow {
    const char* name;
    // A pointer to a member, so that the table can name a file before any fixture exists; the test
    // applies it to its own fixture.
    testing::FixtureFile ContentFixture::*file;
    int line;  // 1-based line to replace; 0 appends a line
    const char* text;
    const char* expected;  // "file:line: error: [id]" followed by part of the message
};

// CTest lists the case by name instead of its bytes.
void PrintTo(const BrokenRow& c, std::ostream* os) {
    *os << c.name;
}

class BrokenContentTest : public ::testing::TestWithParam<BrokenRow> {};

TEST_P(BrokenContentTest, NamesFileLineAndId) {
    const BrokenRow& c = GetParam();
    ContentFixture fixture;
    // This has to be a reference, so that the change lands in the fixture that Build() reads.
    std::vector<std::string>& lines = (fixture.*c.file).lines;
    if (c.line == 0) {
        lines.push_back(c.text);
    } else {
        lines[static_cast<std::size_t>(c.line - 1)] = c.text;
    }
    const ContentBuild build = fixture.Build();
    EXPECT_TRUE(build.diagnostics.HasErrors());
    EXPECT_NE(Errors(build).find(c.expected), std::string::npos) << Errors(build);
}

// Appended rows expect the line after the fixture's last: 10 for elements (a header and eight
// rows), 7 for recipes, 4 for levels. The brackets may hold an unresolved name (Magma) or the bad
// cell itself (high) instead of an id. An error can also point away from the edited file:
// ThemeNotWinnable replaces the recipe for Pot and is reported on the theme's row in
// hotcraft_levels.tsv. Case names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenContentTest,
    ::testing::Values(
        BrokenRow{"UnknownNameInRecipe", &ContentFixture::recipes, 0, "Water\tMagma\tSteam",
                  "recipes.tsv:7: error: [Magma] unknown element name 'Magma'"},
        BrokenRow{"UnknownEmoji", &ContentFixture::elements, 0, "J\tIce\t🧊\t2",
                  "elements.tsv:10: error: [J] unknown emoji"},
        BrokenRow{"DuplicateId", &ContentFixture::elements, 0, "F\tMist\t🌫️\t2",
                  "elements.tsv:10: error: [F] id already used on line 6"},
        BrokenRow{"DuplicateNameIgnoringCase", &ContentFixture::elements, 0, "J\tSTEAM\t🌫️\t2",
                  "elements.tsv:10: error: [J] name 'STEAM' already used by F"},
        BrokenRow{"ReservedIdA", &ContentFixture::elements, 0, "A\tNothing\t🌫️\t2",
                  "elements.tsv:10: error: [A] id \"A\" is reserved"},
        BrokenRow{"IdWithSeparator", &ContentFixture::elements, 0, "J,K\tMist\t🌫️\t2",
                  "elements.tsv:10: error: [J,K] id must be uppercase letters"},
        BrokenRow{
            "Unreachable", &ContentFixture::elements, 0, "J\tMist\t🌫️\t2",
            "elements.tsv:10: error: [J] Mist cannot be made from Water, Fire, Earth and Air"},
        BrokenRow{"SelfRecipe", &ContentFixture::recipes, 0, "Steam\tAir\tSteam",
                  "recipes.tsv:7: error: [F] recipe makes one of its own ingredients"},
        BrokenRow{"PairListedTwice", &ContentFixture::recipes, 0, "Fire\tWater\tLava",
                  "recipes.tsv:7: error: [G] pair Fire + Water already has a recipe on line 2"},
        BrokenRow{"StarterAsResult", &ContentFixture::recipes, 0, "Steam\tLava\tWater",
                  "recipes.tsv:7: error: [B] a starting element (Water) is never a recipe result"},
        BrokenRow{"TierBelowOne", &ContentFixture::elements, 6, "F\tSteam\t🌫️\t0",
                  "elements.tsv:6: error: [F] tier 0 is below 1"},
        BrokenRow{"TierNotAboveIngredients", &ContentFixture::elements, 8, "H\tCloud\t☁️\t2",
                  "elements.tsv:8: error: [H] tier 2 is not above the ingredients"},
        BrokenRow{"TierNotANumber", &ContentFixture::elements, 8, "H\tCloud\t☁️\thigh",
                  "elements.tsv:8: error: [high] Tier 'high' is not a whole number"},
        BrokenRow{"StarterNotTierOne", &ContentFixture::elements, 2, "B\tWater\t💧\t2",
                  "elements.tsv:2: error: [B] starting elements are tier 1"},
        BrokenRow{"MissingColumn", &ContentFixture::recipes, 0, "Water\tFire",
                  "recipes.tsv:7: error: [Water] expected 3 cells"},
        BrokenRow{"UnsolvableLevel", &ContentFixture::levels, 0,
                  "3\tCloud\tWater, Earth\tWater + Fire = Steam",
                  "challenge_levels.tsv:4: error: [3] unsolvable: Cloud cannot be made from Water, "
                  "Earth"},
        BrokenRow{
            "HintStepNotARecipe", &ContentFixture::levels, 0,
            "3\tLava\tEarth, Fire, Water\tWater + Earth = Lava",
            "challenge_levels.tsv:4: error: [3] hint step 1 (Water + Earth = Lava): not a recipe"},
        BrokenRow{"HintStepDoesNotChain", &ContentFixture::levels, 0,
                  "3\tCloud\tWater, Fire, Air\tSteam + Air = Cloud",
                  "challenge_levels.tsv:4: error: [3] hint step 1 (Steam + Air = Cloud): Steam is "
                  "neither"},
        BrokenRow{"HintDoesNotEndAtTarget", &ContentFixture::levels, 0,
                  "3\tCloud\tWater, Fire, Air\tWater + Fire = Steam",
                  "challenge_levels.tsv:4: error: [3] the last hint step does not make the target"},
        BrokenRow{"MalformedHintStep", &ContentFixture::levels, 0,
                  "3\tSteam\tWater, Fire\tWater and Fire",
                  "challenge_levels.tsv:4: error: [3] hint step 'Water and Fire' is not"},
        BrokenRow{
            "LevelGap", &ContentFixture::levels, 0, "4\tSteam\tWater, Fire\tWater + Fire = Steam",
            "challenge_levels.tsv:4: error: [4] levels run 1..N without gaps; expected level 3"},
        BrokenRow{"DuplicateLevel", &ContentFixture::levels, 0,
                  "2\tSteam\tWater, Fire\tWater + Fire = Steam",
                  "challenge_levels.tsv:4: error: [2] level number already used on line 3"},
        BrokenRow{"ThemeNotWinnable", &ContentFixture::hotRecipes, 3, "1\tSeed\tSprout\tSoil\t",
                  "hotcraft_levels.tsv:2: error: [1] not winnable: in-game element HAE"},
        BrokenRow{
            "HotIdClashesWithMain", &ContentFixture::hotElements, 0, "1\tF\tMist\t🌫️\t1",
            "hotcraft_elements.tsv:6: error: [F] hot craft id clashes with the main catalogue"},
        BrokenRow{"HotRecipeOfUnknownTheme", &ContentFixture::hotRecipes, 0, "7\tSeed\tSoil\tPot\t",
                  "hotcraft_recipes.tsv:4: error: [7] no theme 7"},
        BrokenRow{"WrongHeader", &ContentFixture::recipes, 1, "First\tSecond",
                  "recipes.tsv:1: error: header must be the columns First, Second, Result"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ContentBuilderTest, CommentsBlankLinesAndByteOrderMarkAreIgnored) {
    ContentFixture fixture;
    fixture.recipes.lines.insert(fixture.recipes.lines.begin() + 1, "# the basics");
    fixture.recipes.lines.insert(fixture.recipes.lines.begin() + 2, "");
    // If the mark were not stripped, it would become part of the first column name and the header
    // check would fail.
    fixture.recipes.lines[0] = "\xEF\xBB\xBF" + fixture.recipes.lines[0];
    const ContentBuild build = fixture.Build();
    EXPECT_FALSE(build.diagnostics.HasErrors()) << Errors(build);
    // Skipped lines still count, so a diagnostic gives the line number that a text editor shows.
    EXPECT_EQ(build.model.recipes.front().where.line, 4);
}

TEST(ContentBuilderTest, MissingOptionalFilesGiveEmptyTables) {
    ContentSources sources = ContentFixture().Sources();
    // The hot craft elements and recipes stay in place, so this also shows that they cause no
    // error without the file of themes.
    sources.challengeLevels.reset();
    sources.hotcraftLevels.reset();
    const ContentBuild build = BuildContent(sources, ContentFixture::Emoji());
    EXPECT_FALSE(build.diagnostics.HasErrors()) << Errors(build);
    EXPECT_TRUE(build.tables.minigameConfig.Datas().empty());
    EXPECT_TRUE(build.tables.hotModeLevelConfig.Datas().empty());
    // The fixture supplies no element marks either, yet that file is not listed as missing.
    EXPECT_EQ(sources.Missing(),
              (std::vector<std::string>{"challenge_levels.tsv", "hotcraft_levels.tsv"}));
}

TEST(ContentBuilderTest, ElementMarksExemptElementsFromTheBalanceRules) {
    ContentSources sources = ContentFixture().Sources();
    sources.elementMarks = TsvSource{"element_marks.tsv",
                                     "Element\tMark\nCloud\tfinal\nsteam\tone-recipe\n"
                                     "Lava\tfavourite\nMagma\tfinal\n"};
    const ContentBuild build = BuildContent(sources, ContentFixture::Emoji());
    const std::string errors = Errors(build);
    EXPECT_NE(errors.find("element_marks.tsv:4: error: [G] unknown mark 'favourite'"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find("element_marks.tsv:5: error: [Magma] unknown element name"),
              std::string::npos)
        << errors;
    // Returns a copy of the element. The id has to be one the model holds, because the result of
    // the search is dereferenced directly.
    auto element = [&](const char* id) {
        return *std::find_if(build.model.elements.begin(), build.model.elements.end(),
                             [id](const ModelElement& e) { return e.id == id; });
    };
    EXPECT_TRUE(element("H").markedFinal);
    EXPECT_FALSE(element("H").markedOneRecipe);
    EXPECT_TRUE(element("F").markedOneRecipe);  // names ignore case
    EXPECT_FALSE(element("G").markedFinal);
}

TEST(ContentBuilderTest, MissedContentTargetsAreWarningsOnly) {
    // Not const, since the target check adds to the diagnostics of this build.
    ContentBuild build = ContentFixture().Build();
    CheckContentTargets(build.model, build.diagnostics);
    EXPECT_FALSE(build.diagnostics.HasErrors());
    const std::string text = Errors(build);
    // These figures follow from the fixture: tiers stop at 3, so all eight elements fall in group
    // 0 and none in group 1; level 2 has two hint steps; the theme has four elements.
    for (const char* expected :
         {"elements.tsv: warning: 8 elements; the content aims at 1000",
          "elements.tsv: warning: [tier group 1] 0 of 8 elements",
          "challenge_levels.tsv: warning: 2 challenge levels; the content aims at 60",
          "challenge_levels.tsv:3: warning: [2] the last level should take 8 steps or more",
          "hotcraft_levels.tsv:2: warning: [1] 4 elements; a theme holds 12 to 40"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    }
}

TEST(ContentBuilderTest, AThemeStartsWithTwoToFiveElements) {
    // Both ends of the range are tried from inside and outside: 2 and 5 pass, 1 and 6 are warned
    // about.
    const struct {
        int starts;
        bool warned;
    } cases[] = {{1, true}, {2, false}, {5, false}, {6, true}};
    // Each starting element takes its own picture, so a case can have at most six. The pictures
    // must be in ContentFixture::Emoji().
    const char* pictures[] = {"💧", "🔥", "🪨", "🌬️", "🌫️", "🌋"};
    for (const auto& c : cases) {
        ContentFixture fixture;
        std::string starts;
        fixture.hotElements.lines = {"Theme\tId\tName\tEmoji\tTier"};
        for (int i = 0; i < c.starts; ++i) {
            const std::string name = std::string("Start ") + static_cast<char>('A' + i);
            starts += (i == 0 ? "" : ", ") + name;
            // With two starts this adds HAB Start A and HAC Start B, both tier 1, and the name
            // list reads "Start A, Start B".
            fixture.hotElements.lines.push_back(std::string("1\tHA") + static_cast<char>('B' + i) +
                                                "\t" + name + "\t" + pictures[i] + "\t1");
        }
        fixture.hotElements.lines.push_back("1\tHAZ\tMade\t🌱\t2");
        // Made joins the in-game list but not the start list, so the number under test is exactly
        // c.starts.
        fixture.hotLevels.lines[1] =
            "1\tGarden\t🌱\t0\tMade\t" + starts + ", Made\t" + starts + "\t#C0EB75, #38D9A9";
        // The recipe uses Start A twice, so Made can be reached even in the case with a single
        // start.
        fixture.hotRecipes.lines = {fixture.hotRecipes.lines[0], "1\tStart A\tStart A\tMade\t"};
        ContentBuild build = fixture.Build();
        CheckContentTargets(build.model, build.diagnostics);
        const std::string text = Errors(build);
        // So small a set misses other targets as well, so the test looks for this one message,
        // both present and absent.
        EXPECT_EQ(text.find("StartElements should hold 2 to 5 names") != std::string::npos,
                  c.warned)
            << c.starts << " starting elements\n"
            << text;
    }
}

}  // namespace
}  // namespace Varnel
