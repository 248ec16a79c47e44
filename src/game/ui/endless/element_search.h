#pragma once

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

}  // namespace Varnel
