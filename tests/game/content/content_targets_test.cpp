#include "game/content/content_targets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content_fixture.h"

namespace Varnel {
namespace {

using testing::ContentFixture;

constexpr const char* STEAM = "Water + Fire = Steam";
constexpr const char* CLOUD = "Water + Fire = Steam; Steam + Air = Cloud";

// The fixture content with its levels replaced by `hints`, one level each (Cloud as the
// target when the level goes on to it, Steam otherwise).
std::string TargetWarnings(const std::vector<std::string>& hints) {
    ContentFixture fixture;
    fixture.levels.lines.resize(1);
    for (std::size_t i = 0; i < hints.size(); ++i) {
        const bool cloud = hints[i].find("Cloud") != std::string::npos;
        fixture.levels.lines.push_back(
            std::to_string(i + 1) + "\t" +
            (cloud ? "Cloud\tWater, Fire, Air\t" : "Steam\tWater, Fire\t") + hints[i]);
    }
    ContentBuild build = fixture.Build();
    EXPECT_FALSE(build.diagnostics.HasErrors());
    CheckContentTargets(build.model, build.diagnostics);
    std::string text;
    for (const ContentDiagnostic& d : build.diagnostics.All()) {
        text += d.ToString() + "\n";
    }
    return text;
}

struct RepeatedStepCase {
    const char* name;
    std::vector<std::string> hints;
    std::vector<std::string> expected;     // findings that must be reported
    std::vector<std::string> notExpected;  // and ones that must not
};

void PrintTo(const RepeatedStepCase& c, std::ostream* os) {
    *os << c.name;
}

class RepeatedHintStepTest : public ::testing::TestWithParam<RepeatedStepCase> {};

TEST_P(RepeatedHintStepTest, AStepServesAtMostFiveLevels) {
    const std::string warnings = TargetWarnings(GetParam().hints);
    for (const std::string& expected : GetParam().expected) {
        EXPECT_NE(warnings.find(expected), std::string::npos) << expected << "\n" << warnings;
    }
    for (const std::string& unexpected : GetParam().notExpected) {
        EXPECT_EQ(warnings.find(unexpected), std::string::npos) << unexpected << "\n" << warnings;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Levels, RepeatedHintStepTest,
    ::testing::Values(
        RepeatedStepCase{"FiveLevelsAreFine",
                         {STEAM, STEAM, CLOUD, CLOUD, STEAM},
                         {},
                         {"a step may serve at most 5"}},
        // Reported at the sixth level's row, in the names the designer wrote.
        RepeatedStepCase{"SixLevelsAreReported",
                         {STEAM, CLOUD, STEAM, CLOUD, STEAM, CLOUD},
                         {"challenge_levels.tsv:7: warning: [Water + Fire = Steam] hint step of 6 "
                          "levels (1, 2, 3, 4, 5, 6); a step may serve at most 5"},
                         {"Steam + Air = Cloud"}},
        // The same pair written the other way round is the same step for the player.
        RepeatedStepCase{"EitherOrderIsOneStep",
                         {STEAM, STEAM, STEAM, "Fire + Water = Steam", STEAM, STEAM},
                         {"[Water + Fire = Steam] hint step of 6 levels"},
                         {}},
        // A level that repeats a step within itself uses it once.
        RepeatedStepCase{"ALevelCountsAStepOnce",
                         {"Water + Fire = Steam; Water + Fire = Steam; Steam + Air = Cloud", CLOUD,
                          CLOUD, CLOUD, CLOUD},
                         {},
                         {"a step may serve at most 5"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace Varnel
