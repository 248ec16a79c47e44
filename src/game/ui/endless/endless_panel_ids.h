#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Varnel {

struct SceneContext;

// What the endless panel holds for the search text: the player's unlocked elements whose
// names match it, in unlocking order; while the player hides finished elements, only
// those with a recipe still to find (without the counts, nothing is hidden).
std::vector<std::string> EndlessPanelIds(const SceneContext& ctx, std::string_view text);

}  // namespace Varnel
