#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"
#include "game/content/content_tables.h"

namespace Varnel {

// The checks a build must pass, over the whole model: starting elements, reachability from
// Water, Fire, Earth and Air, tiers, challenge levels (numbering, solvable, hint steps that
// are real recipes as the game looks them up and chain from the starting set to the target)
// and hot craft themes (winnable with their own recipes).
void ValidateContent(const ContentModel& model, const ContentTables& tables,
                     ContentDiagnostics& diagnostics);

}  // namespace Varnel
