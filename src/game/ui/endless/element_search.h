#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/user_save_data.h"

namespace Varnel {

// Every unlocked id, in the collection's order (unlocking order).
std::vector<std::string> AllUnlockedIds(const ElementSaveDataDic& unlocked);

// The unlocked ids whose saved name contains `text` anywhere, ignoring case (ASCII
// letters; other characters, spaces included, must match as typed). Empty text gives
// every id. Collection order is kept.
std::vector<std::string> SearchUnlockedIds(const ElementSaveDataDic& unlocked,
                                           std::string_view text);

// The ids of `ids` whose name (as `nameOf` gives it) matches `text` by the same rule, in
// their order.
std::vector<std::string> SearchIdsByName(
    const std::vector<std::string>& ids,
    const std::function<std::string_view(const std::string& id)>& nameOf, std::string_view text);

class GameManager;

// SearchIdsByName with the names of the play field's current table (`manager`'s): what the
// screens of modes that keep a list of their own search.
std::vector<std::string> SearchIdsByCurrentNames(const std::vector<std::string>& ids,
                                                 const GameManager& manager, std::string_view text);

}  // namespace Varnel
