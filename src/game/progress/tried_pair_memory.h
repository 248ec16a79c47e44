#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/core/singleton.h"
#include "game/content/game_mode_type.h"
#include "game/progress/mode_record_participant.h"

namespace Varnel {

class AllConfig;

// TriedPairMemory's saved record: one number per pair, oldest first, and the
// fingerprint of the recipe tables they were tried against (0: not known, a save from
// before it was kept).
struct TriedPairsRecord {
    std::vector<uint64_t> pairs;
    uint64_t recipes = 0;
};

void to_json(nlohmann::ordered_json& json, const TriedPairsRecord& data);
void from_json(const nlohmann::ordered_json& json, TriedPairsRecord& data);

// The pairs the player dropped on each other that made nothing, per recipe table (endless
// and challenge share the main one, hot craft has its own, so a pair that fails there may
// work here); save participant "TriedPairs". A pair is a 53-bit hash of the table and
// both ids in either order, so the record stays small and exact in any JSON reader. Past CAPACITY
// the oldest pairs are forgotten.
class TriedPairMemory : public Korvane::SingletonMono<TriedPairMemory>,
                        public ModeRecordParticipant<TriedPairsRecord> {
  public:
    static constexpr size_t CAPACITY = 4096;
    static constexpr const char* SAVE_KEY = "TriedPairs";

    static uint64_t PairKey(EGameMode mode, std::string_view id1, std::string_view id2);

    // Remembers a pair that made nothing; a pair already known changes nothing.
    void Remember(EGameMode mode, std::string_view id1, std::string_view id2);
    bool WasTried(EGameMode mode, std::string_view id1, std::string_view id2) const;
    // Which of `candidates` were tried with `id` in `mode`, in the candidates' order.
    std::vector<std::string> TriedWith(EGameMode mode, std::string_view id,
                                       const std::vector<std::string>& candidates) const;
    size_t Count() const { return _saveData.pairs.size(); }

    // The pairs were tried against the recipe tables of `fingerprint`
    // (AllConfig::RecipeFingerprint): when the record names other tables, the pairs are
    // forgotten, since a pair that made nothing then may make something now. 0 changes
    // nothing.
    void AdoptRecipeTables(uint64_t fingerprint);

    // Forgets the pairs that make something in `config`'s recipe tables: a pair with a
    // recipe was never tried in vain (a record written while a table was broken or
    // missing holds such pairs, with or without a fingerprint).
    void ForgetPairsThatCombine(const AllConfig& config);

    // Korvane::ISaveable
    std::string SaveKey() const override { return SAVE_KEY; }
    // Forgets the pairs that combine, then adopts the scene's recipe tables.
    void OnAllDataLoaded() override;
    // As ModeRecordParticipant; repeats are dropped and a record past CAPACITY keeps its
    // newest pairs.
    bool SetData(const std::string& data) override;

  private:
    std::unordered_set<uint64_t> _known;
};

}  // namespace Varnel
