#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "framework/save/saveable.h"
#include "game/progress/currency.h"
#include "game/progress/unlocked_elements.h"
#include "game/progress/user_save_data.h"

namespace Varnel {

// The player's permanent record: unlocked elements and their recipes, score, tier
// progress, money, tutorial step, the free five-pack claim and the player's name. Placed
// in the "Main" scene; the first save participant ("UserData").
//
// Element names and tiers come from the main catalogue (AllConfig), which must be loaded
// before the save. Unlocking is permanent: nothing removes an element, lowers the score
// or resets a tier counter.
class UserData : public Korvane::SingletonMono<UserData>,
                 public Korvane::ISaveable,
                 public IUnlockedElements {
  public:
    using SaveData = UserSaveData;

    static constexpr const char* DEFAULT_PLAYER_NAME = "Player";
    static constexpr int NEW_ELEMENT_SCORE = 10;

    static inline engine::ClassEvent<> OnUserCurrencyChanged;
    // The id of an element the player has just discovered (not raised for packs).
    static inline engine::ClassEvent<const std::string&> OnNewElementUnlocked;
    // Every element of a pack was new.
    static inline engine::ClassEvent<> OnNewElementUnlockedByPack;
    // The new score.
    static inline engine::ClassEvent<int> OnUpdateScore;

    // Real seconds since the app started when the five-pack offer was last shown; the
    // endless mode reads and writes it. Not saved.
    float LastShowFiveElementPackTime = 0.0f;

    // False when `id` is already unlocked, or unknown to the catalogue (logged). Otherwise
    // adds it without a recipe, counts its tier band, adds NEW_ELEMENT_SCORE and, unless
    // `isByPack`, raises OnNewElementUnlocked.
    bool UnlockNewElement(const std::string& id, bool isByPack);
    // Unlocks the ids in order and stops at the first that was already unlocked (false;
    // the earlier ones stay unlocked). True, after OnNewElementUnlockedByPack, when all
    // were new.
    bool UnlockPackNewElement(const std::vector<std::string>& idList);
    // Records how `resultId` was made. A new element is added with the recipe, counted and
    // announced (OnNewElementUnlocked), without score; an element without a recipe gets
    // this one; a recipe once set is kept.
    void SaveRecipe(const std::string& resultId, const std::string& id1, const std::string& id2);
    // The two ingredients of the element's recipe; both empty when it has none.
    void GetCombinationRecipe(const std::string& resultId, std::string& id1,
                              std::string& id2) const;
    const ElementSaveDataDic& ElementsUnlocked() const { return _saveData.elementSaveDataDic; }

    void AddScore(int score);
    // Raises OnUpdateScore with the current score.
    void UpdateScore();
    // Stored as given, whatever it holds; the save replaces bytes that are not UTF-8.
    void UpdatePlayerName(std::string name);

    // Adds `amount` (may be negative) to the balance; callers check the balance first.
    void ModifyCurrencyDic(ECurrencyType type, float amount);
    float GetCurrencyAmount(ECurrencyType type) const;
    void AddRewardToUserData(const RewardData& rewardData, float multiply);

    // Adds one to the band of `tier`; tiers of 0 and below count nowhere. Does not mark
    // the record changed: its callers do.
    void CheckTierProgress(int tier);

    const TierProgressDic& TierUnlockProgressDic() const { return _saveData.tierUnlockProgressDic; }
    const std::string& PlayerName() const;
    int Score() const { return _saveData.Score; }
    const Varnel::UserRank& UserRank() const { return _saveData.userRank; }
    int TutorialIndex() const { return _saveData.TutorialIndex; }
    void SetTutorialIndex(int index);
    bool HasClaimFreeFivePackElement() const { return _saveData.HasClaimFreeFivePackElement; }
    void SetHasClaimFreeFivePackElement(bool claimed);

    // Korvane::ISaveable
    std::string SaveKey() const override { return "UserData"; }
    bool DataChanged() const override { return _dataChanged; }
    void SetDataChanged(bool changed) override { _dataChanged = changed; }
    nlohmann::ordered_json GetData() const override;
    void AppendSaveText(std::string& text) const override;
    // The empty text, or one that is not a readable record (logged), makes a new player:
    // the starting elements, score 0, name "Player". Always marks the record changed, so
    // the first save after start writes. False for a text it could not read.
    bool SetData(const std::string& data) override;
    void OnAllDataLoaded() override {}

    // IUnlockedElements
    std::vector<std::string> UnlockedIds() const override;
    bool IsUnlocked(std::string_view id) const override;
    const UnlockedIdSet& UnlockedSet() const override { return _unlockedSet; }

  private:
    void MakeNewPlayer();
    // Unlocks the starting elements that are missing, without changing the score.
    void UnlockStartingElements();
    void CheckAndVerifyData();
    void ResetTierProgress();
    void RecountTierProgress();

    // Adds a new element to the record and to the unlocked set.
    void AddUnlocked(const std::string& id, ElementSaveData saved);

    SaveData _saveData;
    UnlockedIdSet _unlockedSet;  // the record's unlocked ids, in its order
    bool _dataChanged = false;
};

}  // namespace Varnel
