#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// How hard one challenge level really is: the steps its hint takes against the fewest
// that make its target from its starting elements, and the chance that a random pair of
// those starting elements (either one twice included) makes anything at all.
struct LevelDifficulty {
    const ModelChallengeLevel* level = nullptr;
    int hintSteps = 0;
    std::optional<int> shortestSteps;  // nothing when the target cannot be made
    double pairOdds = 0.0;
};

// In level order.
std::vector<LevelDifficulty> LevelDifficulties(const ContentModel& model);

// Warnings: a hint longer than a shortest route, and a level whose shortest route is
// shorter than the one of the level before (later levels need more steps).
void CheckLevelDifficulty(const ContentModel& model, ContentDiagnostics& diagnostics);

// Per level: level, target, hintSteps, shortestSteps, pairOdds.
nlohmann::ordered_json LevelDifficultyReport(const ContentModel& model);

}  // namespace Varnel
