/*
 * Checks the policy that rates names for all ages, from matching words to storing it as a file and
 * applying it in the content build. A small hand-made policy serves the matching and file tests.
 * The build tests instead feed a short table of words into the fixture's catalogue and search the
 * resulting diagnostics as one text. The file tests work in temporary folders and delete them
 * afterwards.
 */
#include "game/content/all_ages_policy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content_fixture.h"
#include "game/content/all_ages_rules.h"

namespace Varnel {
namespace {

AllAgesPolicy SmallPolicy() {
    AllAgesPolicy policy;
    policy.Add("wine", AllAgesRule::Blocked, "alcoholic drink");
    policy.Add("slot machine", AllAgesRule::Blocked, "gambling");
    policy.Add("war", AllAgesRule::Blocked, "real violence");
    // "ghost" and "ghost ship" overlap on purpose, so that a name can match two rules at once.
    policy.Add("ghost", AllAgesRule::Care, "Halloween");
    policy.Add("ghost ship", AllAgesRule::Blocked, "stricter entry of the two");
    return policy;
}

struct NameCase {
    const char* name;
    AllAgesRule rule;
};

class AllAgesNameTest : public ::testing::TestWithParam<NameCase> {};

// Case is ignored and a hyphen separates words. "Ghost Ship" matches a Care entry and a Blocked
// one, and the stricter Blocked wins.
TEST_P(AllAgesNameTest, WholeWordsDecideTheStrictestRule) {
    EXPECT_EQ(SmallPolicy().RuleFor(GetParam().name), GetParam().rule) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Names, AllAgesNameTest,
    ::testing::Values(
        NameCase{"Wine", AllAgesRule::Blocked}, NameCase{"Red WINE", AllAgesRule::Blocked},
        NameCase{"Wine-Glass", AllAgesRule::Blocked},
        NameCase{"Swine", AllAgesRule::Fine},  // a word inside a word is no match
        NameCase{"Warm", AllAgesRule::Fine}, NameCase{"Slot Machine", AllAgesRule::Blocked},
        NameCase{"Machine Slot", AllAgesRule::Fine},  // the words keep their order
        NameCase{"Ghost", AllAgesRule::Care}, NameCase{"Ghost Ship", AllAgesRule::Blocked},
        NameCase{"Grape Juice", AllAgesRule::Fine}));

TEST(AllAgesPolicyTest, SpotlightTakesOnlyFineNames) {
    const AllAgesPolicy policy = SmallPolicy();
    EXPECT_TRUE(policy.IsFitForSpotlight("Kite"));
    // Care is the middle rule: the name may be used in general but not in the spotlight.
    EXPECT_TRUE(policy.IsFitForAllAges("Ghost"));
    EXPECT_FALSE(policy.IsFitForSpotlight("Ghost"));
    EXPECT_FALSE(policy.IsFitForAllAges("Wine"));
}

TEST(AllAgesPolicyTest, TheContentFolderFileRoundTrips) {
    const auto dir = std::filesystem::temp_directory_path() / "elemix-all-ages-roundtrip";
    // Clears what an interrupted run may have left. The write below therefore also has to create
    // the folder.
    std::filesystem::remove_all(dir);
    ASSERT_TRUE(WriteAllAgesPolicy(SmallPolicy(), dir));
    const AllAgesPolicy loaded = LoadAllAgesPolicy(dir);
    // Comparing the JSON covers the whole entries, reasons included, and not just the resulting
    // rules.
    EXPECT_EQ(loaded.ToJson(), SmallPolicy().ToJson());
    EXPECT_EQ(loaded.RuleFor("Slot Machine"), AllAgesRule::Blocked);
    std::filesystem::remove_all(dir);
}

TEST(AllAgesPolicyTest, ABrokenFileBlocksNothingAndDoesNotThrow) {
    const auto dir = std::filesystem::temp_directory_path() / "elemix-all-ages-broken";
    std::filesystem::remove_all(dir);
    // An output stream does not create folders, so this has to come before the file is written.
    std::filesystem::create_directories(dir);
    // The text breaks off inside the array, so it is not valid JSON and even the complete wine
    // entry is lost.
    std::ofstream(dir / AllAgesPolicy::FILE_NAME) << "{\"entries\": [{\"words\": 3}, {\"words\": "
                                                     "\"wine\", \"rule\": \"blocked\"}, 7";
    EXPECT_TRUE(LoadAllAgesPolicy(dir).Empty());
    // This text parses, so entries are judged one by one: a number for words and an unknown rule
    // are dropped, and wine remains. The temporary stream closes at the end of the statement,
    // before the file is loaded.
    std::ofstream(dir / AllAgesPolicy::FILE_NAME, std::ios::trunc)
        << R"({"entries": [{"words": 3}, {"words": "x", "rule": "nope"}, {"words": "wine", "rule": "blocked"}]})";
    const AllAgesPolicy partial = LoadAllAgesPolicy(dir);
    EXPECT_EQ(partial.Entries().size(), 1u);  // the readable entry is kept
    EXPECT_TRUE(LoadAllAgesPolicy(dir / "missing").Empty());
    std::filesystem::remove_all(dir);
}

// The checker, on the fixture catalogue with the all-ages table given.
std::string Findings(testing::ContentFixture fixture, bool targets) {
    // The fixture is a copy, so a caller can alter its tables first without affecting other tests.
    ContentSources sources = fixture.Sources();
    sources.allAges = TsvSource{"all_ages.tsv",
                                "Words\tRule\tReason\nsteam\tblocked\ttest word\n"
                                "cloud\tcare\ttest word\n"};
    ContentBuild build = BuildContent(sources, testing::ContentFixture::Emoji());
    // These checks are run separately from the build and add to the same diagnostics.
    if (targets) {
        CheckChallengeSpotlight(build.model, build.diagnostics);
        CheckNameCapitals(build.model, build.diagnostics);
    }
    std::string text;
    for (const ContentDiagnostic& d : build.diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

TEST(AllAgesRulesTest, ABlockedNameIsABuildErrorAtItsRow) {
    // The extra checks stay off, which shows that the build itself reports a blocked name.
    const std::string text = Findings(testing::ContentFixture{}, false);
    EXPECT_NE(text.find("elements.tsv:6: error: [F] Steam is not fit for all ages: 'steam' (test "
                        "word); rename or rework it"),
              std::string::npos)
        << text;
}

TEST(AllAgesRulesTest, ALevelWithACareElementAndALowercaseNameAreReported) {
    testing::ContentFixture fixture;
    // The lowercase "top" after the hyphen breaks the capitals rule. Recipes refer to elements by
    // name, so they are rewritten to match.
    fixture.elements.lines[8] = "I\tMountain-top\t⛰️\t3";
    fixture.recipes.lines = {"First\tSecond\tResult",     "Water\tFire\tSteam",
                             "Earth\tFire\tLava",         "Steam\tAir\tCloud",
                             "Lava\tEarth\tMountain-top", "Earth\tEarth\tMountain-top"};
    const std::string text = Findings(fixture, true);
    EXPECT_NE(text.find("challenge_levels.tsv:3: warning: [2] Cloud is kept with care 'cloud' "
                        "(test word); a challenge level leaves it out"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[I] Mountain-top: every word of a name starts with a capital"),
              std::string::npos)
        << text;
    // Cloud is capitalised properly and must not be reported, so the check can't simply be
    // flagging every name.
    EXPECT_EQ(text.find("[H] Cloud: every word"), std::string::npos) << text;
}

}  // namespace
}  // namespace Varnel
