#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/progress/user_save_data.h"

namespace Varnel {

// The unlocked ids whose saved name contains `text`, ignoring case, in unlocking order;
// every id for an empty text.
std::vector<std::string> SearchUnlocked(const ElementSaveDataDic& unlocked, std::string_view text);

}  // namespace Varnel
