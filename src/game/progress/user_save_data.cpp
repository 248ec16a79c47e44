#include "game/progress/user_save_data.h"

#include <nlohmann/json.hpp>

#include "framework/save/save_value.h"

namespace Varnel {

void to_json(nlohmann::ordered_json& json, const UserSaveData& data) {
    json = nlohmann::ordered_json::object();
    json["UserCurrencyDic"] = data.UserCurrencyDic;
    json["tierUnlockProgressDic"] = data.tierUnlockProgressDic;
    json["elementSaveDataDic"] = data.elementSaveDataDic;
    json["HasClaimFreeFivePackElement"] = data.HasClaimFreeFivePackElement;
    json["hasCompleteTutotial"] = data.hasCompleteTutotial;
    json["TutorialIndex"] = data.TutorialIndex;
    json["PlayerName"] = data.PlayerName ? nlohmann::ordered_json(*data.PlayerName) : nullptr;
    json["Score"] = data.Score;
}

void from_json(const nlohmann::ordered_json& json, UserSaveData& data) {
    using Korvane::ReadSaveMember;
    ReadSaveMember(json, "UserCurrencyDic", data.UserCurrencyDic);
    ReadSaveMember(json, "tierUnlockProgressDic", data.tierUnlockProgressDic);
    ReadSaveMember(json, "elementSaveDataDic", data.elementSaveDataDic);
    ReadSaveMember(json, "HasClaimFreeFivePackElement", data.HasClaimFreeFivePackElement);
    ReadSaveMember(json, "hasCompleteTutotial", data.hasCompleteTutotial);
    ReadSaveMember(json, "TutorialIndex", data.TutorialIndex);
    const auto name = json.find("PlayerName");
    if (name != json.end() && !name->is_null()) {
        data.PlayerName = Korvane::ReadSaveValue<std::string>(*name);
    }
    ReadSaveMember(json, "Score", data.Score);
}

}  // namespace Varnel
