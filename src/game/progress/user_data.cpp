/*
 * Keeps the player's record in memory, changes it and announces the changes. Crafting and
 * unlocking look the id up in the main catalogue, store it through AddUnlocked and count its tier
 * band before raising OnNewElementUnlocked. The element dictionary and _unlockedSet hold the same
 * ids in the same order, so they must change together. SetData replaces the whole record, either
 * with a loaded one that is then completed or with a new player. Changes set _dataChanged, except
 * in helpers that leave this to their callers.
 */
#include "game/progress/user_data.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/log.h"
#include "framework/save/record_json.h"
#include "game/content/define.h"
#include "game/content/tier_group.h"
#include "game/progress/catalogue_access.h"

namespace Varnel {

using engine::Log;

namespace {

// Counters and the score come from the save file too: a huge stored value must not
// overflow on the next unlock.
int SaturatingAdd(int value, int add) {
    // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 plus 10 stays
    // 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(value) + add;
    return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

void UserData::AppendSaveText(std::string& text) const {
    // Writes the record straight into the text, without the JSON tree that GetData builds.
    Korvane::SaveTextWriter writer(text);
    WriteSaveText(writer, _saveData);
}

bool UserData::UnlockNewElement(const std::string& id, bool isByPack) {
    // Must come before any change: a repeated unlock would otherwise replace the stored recipe
    // with an empty one, and count and score the element again.
    if (IsUnlocked(id)) {
        return false;
    }
    const ElementInfo* info = FindCatalogueElement(id, "UserData");
    if (!info) {
        return false;
    }
    AddUnlocked(id, ElementSaveData{info->name, {}});
    _dataChanged = true;
    CheckTierProgress(info->tier);
    AddScore(NEW_ELEMENT_SCORE);
    // Raised last, so listeners find the element stored, counted and scored. A pack stays silent
    // here and gets one event from UnlockPackNewElement.
    if (!isByPack) {
        OnNewElementUnlocked.Invoke(id);
    }
    return true;
}

bool UserData::UnlockPackNewElement(const std::vector<std::string>& idList) {
    // With A, B and C where B is already unlocked, A stays unlocked, C is not tried and no pack
    // event is raised. An empty list counts as success and does raise it.
    for (const std::string& id : idList) {
        if (!UnlockNewElement(id, true)) {
            return false;
        }
    }
    OnNewElementUnlockedByPack.Invoke();
    return true;
}

nlohmann::ordered_json UserData::GetData() const {
    return _saveData;
}

void UserData::SaveRecipe(const std::string& resultId, const std::string& id1,
                          const std::string& id2) {
    // Set before the early returns, so the record counts as changed even when the old recipe is
    // kept.
    _dataChanged = true;
    // Stored as "id1,id2,resultId" and split at the commas by GetCombinationRecipe, so an
    // ingredient id must not contain a comma.
    std::string recipe = id1 + ',' + id2 + ',' + resultId;
    auto found = _saveData.elementSaveDataDic.find(resultId);
    if (found != _saveData.elementSaveDataDic.end()) {
        if (found->second.combinationRecipe.empty()) {
            found.value().combinationRecipe = std::move(recipe);
        }
        return;
    }
    // An id the catalogue does not know is not added, as its name and tier come from there.
    const ElementInfo* info = FindCatalogueElement(resultId, "UserData");
    if (!info) {
        return;
    }
    AddUnlocked(resultId, ElementSaveData{info->name, std::move(recipe)});
    CheckTierProgress(info->tier);
    OnNewElementUnlocked.Invoke(resultId);
}

void UserData::GetCombinationRecipe(const std::string& resultId, std::string& id1,
                                    std::string& id2) const {
    // Cleared first, so each early return leaves both ids empty, not holding what the caller
    // passed in.
    id1.clear();
    id2.clear();
    const auto found = _saveData.elementSaveDataDic.find(resultId);
    if (found == _saveData.elementSaveDataDic.end()) {
        return;
    }
    const std::string& recipe = found->second.combinationRecipe;
    const std::size_t first = recipe.find(',');
    if (first == std::string::npos) {
        if (!recipe.empty()) {
            Log::Warning("UserData: the recipe of \"", resultId, "\" has no second ingredient");
        }
        return;
    }
    // In "fire,water,steam" the commas are at 4 and 10: the first id is the 4 characters before
    // the first comma, the second the 10 - 4 - 1 = 5 characters from position 5. Without a second
    // comma, everything after the first is the second id.
    const std::size_t second = recipe.find(',', first + 1);
    id1 = recipe.substr(0, first);
    id2 = recipe.substr(first + 1,
                        second == std::string::npos ? std::string::npos : second - first - 1);
}

void UserData::AddScore(int score) {
    // UpdateScore then announces the sum and marks the record changed.
    _saveData.Score = SaturatingAdd(_saveData.Score, score);
    UpdateScore();
}

void UserData::UpdateScore() {
    OnUpdateScore.Invoke(_saveData.Score);
    _dataChanged = true;
}

void UserData::UpdatePlayerName(std::string name) {
    _saveData.PlayerName = std::move(name);
    _dataChanged = true;
}

void UserData::ModifyCurrencyDic(ECurrencyType type, float amount) {
    // A balance that is not finite would be saved as null and make the whole record
    // unreadable at the next start.
    if (!std::isfinite(amount)) {
        Log::Error("UserData: currency change by ", amount, " ignored");
        return;
    }
    float& balance = _saveData.UserCurrencyDic[type];
    const float largest = std::numeric_limits<float>::max();
    // Two finite floats can still add up to infinity; the clamp brings that back to the largest
    // finite value. It does not stop at zero, so a balance can go negative.
    balance = std::clamp(balance + amount, -largest, largest);
    OnUserCurrencyChanged.Invoke();
    _dataChanged = true;
}

float UserData::GetCurrencyAmount(ECurrencyType type) const {
    // Looks without adding an entry: a currency the player never had reads as 0.
    const auto found = _saveData.UserCurrencyDic.find(type);
    return found == _saveData.UserCurrencyDic.end() ? 0.0f : found->second;
}

void UserData::AddRewardToUserData(const RewardData& rewardData, float multiply) {
    // Rewards of other types change nothing here. A product that is not finite is refused by
    // ModifyCurrencyDic.
    if (rewardData.type == ERewardType::Currency) {
        ModifyCurrencyDic(rewardData.currencyType,
                          static_cast<float>(rewardData.amount) * multiply);
    }
}

void UserData::CheckTierProgress(int tier) {
    if (const std::optional<int> group = TierGroupOf(tier)) {
        int& count = _saveData.tierUnlockProgressDic[*group];
        count = SaturatingAdd(count, 1);
    }
}

const std::string& UserData::PlayerName() const {
    // Static, because the method returns a reference and a local string would be gone by then.
    static const std::string none;
    return _saveData.PlayerName ? *_saveData.PlayerName : none;
}

void UserData::SetTutorialIndex(int index) {
    _saveData.TutorialIndex = index;
    _dataChanged = true;
}

void UserData::SetHasClaimFreeFivePackElement(bool claimed) {
    _saveData.HasClaimFreeFivePackElement = claimed;
    _dataChanged = true;
}

bool UserData::SetData(const std::string& data) {
    // Read into a separate record, so a text that fails halfway leaves nothing of itself in
    // _saveData.
    SaveData loaded;
    bool read = true;
    // No text means a first start, not a failure, so the result stays true.
    if (data.empty()) {
        MakeNewPlayer();
    } else if (Korvane::ReadRecord(data, loaded)) {
        _saveData = std::move(loaded);
        // Rebuilt in the dictionary's order, and before CheckAndVerifyData, which may add starting
        // elements to both.
        _unlockedSet.Clear();
        for (const auto& [id, saved] : _saveData.elementSaveDataDic) {
            _unlockedSet.Add(id);
        }
        CheckAndVerifyData();
    } else {
        Log::Error("UserData: the saved player record (", data.size(),
                   " bytes) is not readable, starting a new player");
        MakeNewPlayer();
        read = false;
    }
    _dataChanged = true;
    return read;
}

void UserData::AddUnlocked(const std::string& id, ElementSaveData saved) {
    // Callers come here only for ids not yet in the record, so a new id joins both holders and
    // their orders stay equal.
    _saveData.elementSaveDataDic.insert_or_assign(id, std::move(saved));
    _unlockedSet.Add(id);
}

void UserData::MakeNewPlayer() {
    _saveData = SaveData{};
    _unlockedSet.Clear();
    // Must come before the unlocks, or it would wipe the counts they add.
    ResetTierProgress();
    UnlockStartingElements();
    _saveData.PlayerName = DEFAULT_PLAYER_NAME;
    // The starting elements give no score; the reset is not announced.
    _saveData.Score = 0;
    _saveData.userRank = Varnel::UserRank::Draw();
}

void UserData::UnlockStartingElements() {
    // Each unlock adds NEW_ELEMENT_SCORE and announces it, so the old score is put back
    // afterwards: from 50, two missing elements give 60, then 70, then 50 again.
    const int score = _saveData.Score;
    for (const std::string& id : Define::TIER_1_ELEMENTS) {
        UnlockNewElement(id, false);
    }
    _saveData.Score = score;
}

void UserData::CheckAndVerifyData() {
    // A map without all six bands (missing, emptied or cut short) is counted again from
    // the unlocked elements, so the progress bars never show zero for a band the player
    // has reached.
    bool hasEveryBand = true;
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        hasEveryBand = hasEveryBand && _saveData.tierUnlockProgressDic.contains(group);
    }
    if (!hasEveryBand) {
        // With no elements this leaves every band at zero, and the starting elements given below
        // are then counted on top.
        RecountTierProgress();
    }
    // A record without elements (saved by a start that had no catalogue) could never
    // craft anything: the starting elements are what every player has.
    if (_saveData.elementSaveDataDic.empty()) {
        Log::Warning("UserData: the saved player has no elements; giving the starting ones");
        UnlockStartingElements();
    }
    if (!_saveData.PlayerName) {
        _saveData.PlayerName = DEFAULT_PLAYER_NAME;
    }
    _saveData.userRank = Varnel::UserRank::Draw();
    _saveData.hasCompleteTutotial = true;
}

void UserData::ResetTierProgress() {
    _saveData.tierUnlockProgressDic.clear();
    // Every band gets an entry, even at zero, because CheckAndVerifyData takes a missing one as a
    // sign of an incomplete map.
    for (int group = 0; group < TIER_GROUP_COUNT; ++group) {
        _saveData.tierUnlockProgressDic.insert_or_assign(group, 0);
    }
}

void UserData::RecountTierProgress() {
    // Done before the catalogue is looked for, so without one the bands still exist, all at zero.
    ResetTierProgress();
    const ElementDataSO* catalogue = MainCatalogue("UserData tier recount");
    if (!catalogue) {
        return;
    }
    const ElementDic& elements = catalogue->ElementData().elementDic;
    std::size_t unknown = 0;
    for (const auto& [id, saved] : _saveData.elementSaveDataDic) {
        const auto found = elements.find(id);
        // The element stays unlocked in the record; only its band is unknown.
        if (found == elements.end()) {
            ++unknown;
            continue;
        }
        CheckTierProgress(found->second.tier);
    }
    if (unknown > 0) {
        Log::Warning("UserData: ", unknown,
                     " unlocked elements are not in the catalogue and count in no tier band");
    }
}

// Builds a new list on each call; UnlockedSet gives the same ids without copying.
std::vector<std::string> UserData::UnlockedIds() const {
    std::vector<std::string> ids;
    ids.reserve(_saveData.elementSaveDataDic.size());
    for (const auto& [id, saved] : _saveData.elementSaveDataDic) {
        ids.push_back(id);
    }
    return ids;
}

bool UserData::IsUnlocked(std::string_view id) const {
    return _saveData.elementSaveDataDic.contains(std::string(id));
}

}  // namespace Varnel
