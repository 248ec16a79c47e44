#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/class_event.h"
#include "engine/core/event.h"
#include "framework/core/singleton.h"
#include "game/progress/mode_record_participant.h"

namespace Varnel {

// MinigameSaveData's saved record, members in this order.
struct MinigameRecord {
    // The challenge level played next, 1-based: one more than the levels won.
    int level = 1;
    bool isUnlockMode = false;
};

void to_json(nlohmann::ordered_json& json, const MinigameRecord& data);
void from_json(const nlohmann::ordered_json& json, MinigameRecord& data);

// The challenge mode's progress and unlock rule; save participant "MinigameSaveData".
// Locked until the player record holds UNLOCK_ELEMENT_COUNT elements, then unlocked for
// good.
class MinigameSaveData : public Korvane::SingletonMono<MinigameSaveData>,
                         public ModeRecordParticipant<MinigameRecord> {
  public:
    static constexpr int UNLOCK_ELEMENT_COUNT = 20;
    // Shown by the home screen while the mode is locked.
    static constexpr const char* LOCKED_TOAST = "Create 20 new elements to \r\nunlock this mode";

    // Raised whenever the level is set.
    static inline engine::ClassEvent<> OnCurLevelChanged;

    int CurLevel() const { return _saveData.level; }
    void SetCurLevel(int level);
    bool IsUnlockMode() const { return _saveData.isUnlockMode; }
    void SetIsUnlockMode(bool unlocked);

    // Unlocks the mode once the player has UNLOCK_ELEMENT_COUNT elements. True only for
    // the call that unlocks it: false when already unlocked or still short of elements.
    bool TryUnlockMinigame();

    // Korvane::ISaveable
    std::string SaveKey() const override { return "MinigameSaveData"; }
    // As ModeRecordParticipant; a stored level below 1 reads as 1 (logged).
    bool SetData(const std::string& data) override;
};

}  // namespace Varnel
