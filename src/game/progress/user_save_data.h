#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "framework/save/serializable_dictionary.h"
#include "game/progress/currency.h"
#include "game/progress/element_save_data.h"
#include "game/progress/user_rank.h"

namespace Varnel {

using CurrencyDic = Korvane::SerializableDictionary<ECurrencyType, float>;
// Tier band (0-5) -> unlocked elements in that band.
using TierProgressDic = Korvane::SerializableDictionary<int, int>;
// Element id -> how it was unlocked, in unlocking order.
using ElementSaveDataDic = Korvane::SerializableDictionary<std::string, ElementSaveData>;

// The player record as saved under "UserData". The JSON members are written in the
// order of the fields below; `userRank` is not saved.
struct UserSaveData {
    CurrencyDic UserCurrencyDic;
    TierProgressDic tierUnlockProgressDic;
    ElementSaveDataDic elementSaveDataDic;
    bool HasClaimFreeFivePackElement = false;
    // Always true; kept because the file has always carried it.
    bool hasCompleteTutotial = true;
    int TutorialIndex = 0;
    // Empty until the record is loaded or made (written as null then).
    std::optional<std::string> PlayerName;
    int Score = 0;

    UserRank userRank;
};

void to_json(nlohmann::ordered_json& json, const UserSaveData& data);
// The same text as to_json gives, written straight: the record grows with every
// unlocked element, and the autosave writes it every few seconds.
void WriteSaveText(Korvane::SaveTextWriter& writer, const UserSaveData& data);
// Reads the members present; a missing member, or a null PlayerName, keeps the value
// `data` holds. Throws on a member of the wrong type or a number out of range.
void from_json(const nlohmann::ordered_json& json, UserSaveData& data);

}  // namespace Varnel
