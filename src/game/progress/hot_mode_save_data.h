#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/singleton.h"
#include "game/progress/mode_record_participant.h"

namespace Varnel {

// HotModeSaveData's saved record, members in this order.
struct HotModeRecord {
    bool isUnlockMode = false;
    // Unlocked level ids, in unlocking order.
    std::vector<int> LevelUnlocked;
    // Ids of the levels won, each once, in winning order. Written only once one is won,
    // so a record without a win saves as builds before it did; a record from those
    // builds reads as none won (they kept no trace of a win).
    std::vector<int> LevelCompleted;
};

void to_json(nlohmann::ordered_json& json, const HotModeRecord& data);
void from_json(const nlohmann::ordered_json& json, HotModeRecord& data);

// The hot craft mode's progress and unlock rules; save participant "HotSaveData". The
// mode opens once two challenge levels are won; its levels unlock one by one, free ones
// as soon as they are listed.
class HotModeSaveData : public Korvane::SingletonMono<HotModeSaveData>,
                        public ModeRecordParticipant<HotModeRecord> {
  public:
    // The challenge level the player must have reached (two levels won).
    static constexpr int UNLOCK_CHALLENGE_LEVEL = 3;
    // Shown by the home screen while the mode is locked.
    static constexpr const char* LOCKED_TOAST = "Complete 2 levels in \r\nchallenge mode to unlock";

    bool IsUnlockMode() const { return _saveData.isUnlockMode; }
    void SetIsUnlockMode(bool unlocked);

    // Whether two challenge levels are won; changes nothing.
    bool CanUnlockHotMode() const;
    // Unlocks the mode when two challenge levels are won. False when already unlocked or
    // not yet allowed.
    bool UnlockHotMode();
    // The home screen's door: true when the mode is open, unlocking it on the first visit
    // that is allowed in.
    bool TryEnterHotMode() { return IsUnlockMode() || UnlockHotMode(); }

    // Appends `id` (again, if it is there already).
    void UnlockLevel(int id);
    bool IsLevelUnlocked(int id) const;
    // Unlocks hot craft level `id` when it is free (UnlockPrice 0) and still locked. A
    // level the table does not hold is logged and left alone.
    void CheckUnlockFreeLevel(int id);

    const std::vector<int>& LevelUnlocked() const { return _saveData.LevelUnlocked; }

    // Notes level `id` as won (once).
    void CompleteLevel(int id);
    bool IsLevelCompleted(int id) const;

    // Korvane::ISaveable
    std::string SaveKey() const override { return "HotSaveData"; }
};

}  // namespace Varnel
