/*
 * Turns the player record into JSON and back. There are two writers, to_json through a JSON tree
 * and WriteSaveText straight to text, and one reader, from_json. A new saved field has to be added
 * to all three, at the same place in both writers, or their texts differ. userRank is left out of
 * all of them.
 */
#include "game/progress/user_save_data.h"

#include <nlohmann/json.hpp>

#include "framework/save/save_value.h"

namespace Varnel {
namespace {

// The member names as they stand in save files, mixed case and spelling included. After changing
// one, from_json would find no such member in older saves and keep the default.
constexpr const char* kUserCurrencyDic = "UserCurrencyDic";
constexpr const char* kTierUnlockProgressDic = "tierUnlockProgressDic";
constexpr const char* kElementSaveDataDic = "elementSaveDataDic";
constexpr const char* kHasClaimFreeFivePackElement = "HasClaimFreeFivePackElement";
constexpr const char* kHasCompleteTutotial = "hasCompleteTutotial";
constexpr const char* kTutorialIndex = "TutorialIndex";
constexpr const char* kPlayerName = "PlayerName";
constexpr const char* kScore = "Score";

}  // namespace

void to_json(nlohmann::ordered_json& json, const UserSaveData& data) {
    json = nlohmann::ordered_json::object();
    // ordered_json keeps the order of insertion, so the order of these lines is the order in the
    // file.
    json[kUserCurrencyDic] = data.UserCurrencyDic;
    json[kTierUnlockProgressDic] = data.tierUnlockProgressDic;
    json[kElementSaveDataDic] = data.elementSaveDataDic;
    json[kHasClaimFreeFivePackElement] = data.HasClaimFreeFivePackElement;
    json[kHasCompleteTutotial] = data.hasCompleteTutotial;
    json[kTutorialIndex] = data.TutorialIndex;
    // A missing name is written as null, not left out; from_json skips the null, so the name is
    // still unset after a round trip.
    json[kPlayerName] = data.PlayerName ? nlohmann::ordered_json(*data.PlayerName) : nullptr;
    json[kScore] = data.Score;
}

void WriteSaveText(Korvane::SaveTextWriter& writer, const UserSaveData& data) {
    using Korvane::WriteSaveMember;
    writer.BeginObject();
    WriteSaveMember(writer, kUserCurrencyDic, data.UserCurrencyDic);
    WriteSaveMember(writer, kTierUnlockProgressDic, data.tierUnlockProgressDic);
    WriteSaveMember(writer, kElementSaveDataDic, data.elementSaveDataDic);
    WriteSaveMember(writer, kHasClaimFreeFivePackElement, data.HasClaimFreeFivePackElement);
    WriteSaveMember(writer, kHasCompleteTutotial, data.hasCompleteTutotial);
    WriteSaveMember(writer, kTutorialIndex, data.TutorialIndex);
    // The optional is passed whole, as an unset name has to come out as null here too.
    WriteSaveMember(writer, kPlayerName, data.PlayerName);
    WriteSaveMember(writer, kScore, data.Score);
    writer.EndObject();
}

void from_json(const nlohmann::ordered_json& json, UserSaveData& data) {
    using Korvane::ReadSaveMember;
    ReadSaveMember(json, kUserCurrencyDic, data.UserCurrencyDic);
    ReadSaveMember(json, kTierUnlockProgressDic, data.tierUnlockProgressDic);
    ReadSaveMember(json, kElementSaveDataDic, data.elementSaveDataDic);
    ReadSaveMember(json, kHasClaimFreeFivePackElement, data.HasClaimFreeFivePackElement);
    ReadSaveMember(json, kHasCompleteTutotial, data.hasCompleteTutotial);
    ReadSaveMember(json, kTutorialIndex, data.TutorialIndex);
    // Looked up by hand because null is allowed here and must leave data.PlayerName as it is.
    const auto name = json.find(kPlayerName);
    if (name != json.end() && !name->is_null()) {
        data.PlayerName = Korvane::ReadSaveValue<std::string>(*name);
    }
    ReadSaveMember(json, kScore, data.Score);
}

}  // namespace Varnel
