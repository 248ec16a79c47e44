#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/game_mode_type.h"

namespace Varnel {

struct SceneContext;

// The words the library and the element popup use for what an element still holds.
namespace UsesLeftText {

inline constexpr int CHECK_MARK_ICON = 3288;  // ✔️ in the shared emoji sheet
inline constexpr size_t MOST_TRIED_NAMES = 5;

// "2 more to find", or the check mark once nothing is left.
std::string MoreToFind(int count);
// The count alone ("2"), or the check mark: for a badge.
std::string Count(int count);
// "Tried with, nothing yet: Fire, Earth and 3 more"; empty when nothing was tried.
std::string TriedWith(const std::vector<std::string>& names);

// The names (in the current table of `ctx`) of the unlocked elements tried with `id` in
// `mode` that made nothing, in the order they were unlocked; empty without a memory.
std::vector<std::string> TriedPartnerNames(const SceneContext& ctx, EGameMode mode,
                                           std::string_view id);

}  // namespace UsesLeftText

}  // namespace Varnel
