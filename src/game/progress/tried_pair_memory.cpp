/*
 * Remembers failed pairs as hashed keys, held twice: _saveData.pairs lists them by age, for saving
 * and for dropping the oldest, and _known holds the same keys for quick lookup. A change to one
 * must reach the other. Remember and WasTried both go through PairKey, so they agree on what
 * counts as the same pair. On loading, SetData rebuilds both holders from the saved list;
 * OnAllDataLoaded then drops the keys that the current recipe tables make wrong.
 */
#include "game/progress/tried_pair_memory.h"

#include <stdexcept>
#include <utility>

#include "engine/core/fnv1a.h"
#include "engine/log.h"
#include "game/content/all_config.h"
#include "game/content/recipe_pair_index.h"

namespace Varnel {
namespace {

constexpr uint64_t KEY_BITS_MASK = SAVED_HASH_MASK;

// One field of a key: its bytes, then a 0xFF no id holds, so "ab"+"c" is not "a"+"bc".
uint64_t Mix(uint64_t hash, std::string_view text) {
    return engine::Fnv1a64("\xFF", engine::Fnv1a64(text, hash));
}

}  // namespace

void to_json(nlohmann::ordered_json& json, const TriedPairsRecord& data) {
    json = nlohmann::ordered_json{{"pairs", data.pairs}, {"recipes", data.recipes}};
}

void from_json(const nlohmann::ordered_json& json, TriedPairsRecord& data) {
    if (const auto recipes = json.find("recipes"); recipes != json.end()) {
        if (!recipes->is_number_unsigned()) {
            throw std::invalid_argument("the recipe tables' fingerprint is not a whole number");
        }
        // Cut to the bits a saved hash may use, so a larger number in the file cannot stay in the
        // record.
        data.recipes = recipes->get<uint64_t>() & SAVED_HASH_MASK;
    }
    const auto found = json.find("pairs");
    if (found == json.end()) {
        return;
    }
    // Collected apart from `data`, so a bad entry throws before the pairs held there are touched.
    // get_ref also throws when "pairs" is not an array.
    std::vector<uint64_t> pairs;
    for (const auto& pair : found->get_ref<const nlohmann::ordered_json::array_t&>()) {
        // get<uint64_t> would wrap a negative number round instead of refusing it.
        if (!pair.is_number_unsigned()) {
            throw std::invalid_argument("a tried pair is not a whole number");
        }
        pairs.push_back(pair.get<uint64_t>());
    }
    data.pairs = std::move(pairs);
}

uint64_t TriedPairMemory::PairKey(EGameMode mode, std::string_view id1, std::string_view id2) {
    // The smaller id goes first, so "fire" with "water" and "water" with "fire" give one key.
    if (id2 < id1) {
        std::swap(id1, id2);
    }
    // Endless, challenge and the daily element combine by the same main table: a pair that
    // fails in one fails in the others. Hot craft has a table of its own.
    const EGameMode table =
        mode == EGameMode::Challenge || mode == EGameMode::Daily ? EGameMode::Endless : mode;
    uint64_t hash = engine::FNV1A_64_BASIS;
    // The enum's number is part of the hash: renumbering Endless or HotMode would leave the saved
    // keys matching nothing.
    hash = Mix(hash, std::to_string(static_cast<int>(table)));
    hash = Mix(hash, id1);
    hash = Mix(hash, id2);
    return hash & KEY_BITS_MASK;
}

void TriedPairMemory::Remember(EGameMode mode, std::string_view id1, std::string_view id2) {
    const uint64_t key = PairKey(mode, id1, id2);
    // A known pair keeps its old place in the list, so trying it again does not make it newer.
    if (!_known.insert(key).second) {
        return;
    }
    std::vector<uint64_t>& pairs = _saveData.pairs;
    pairs.push_back(key);
    // One key is added at a time, so dropping one is enough: the 4097th pushes out the first. The
    // front key must leave _known before it is erased from the list.
    if (pairs.size() > CAPACITY) {
        _known.erase(pairs.front());
        pairs.erase(pairs.begin());
    }
    _dataChanged = true;
}

bool TriedPairMemory::WasTried(EGameMode mode, std::string_view id1, std::string_view id2) const {
    return _known.contains(PairKey(mode, id1, id2));
}

std::vector<std::string> TriedPairMemory::TriedWith(
    EGameMode mode, std::string_view id, const std::vector<std::string>& candidates) const {
    std::vector<std::string> tried;
    for (const std::string& other : candidates) {
        if (WasTried(mode, id, other)) {
            tried.push_back(other);
        }
    }
    return tried;
}

void TriedPairMemory::OnAllDataLoaded() {
    if (const AllConfig* config = AllConfig::I()) {
        // Runs whatever the fingerprint says, since a record with a matching fingerprint or none
        // may still hold pairs that combine.
        ForgetPairsThatCombine(*config);
        AdoptRecipeTables(config->RecipeFingerprint());
    }
}

void TriedPairMemory::ForgetPairsThatCombine(const AllConfig& config) {
    if (_saveData.pairs.empty()) {
        return;  // nothing to mend: skip indexing every table at start-up
    }
    std::unordered_set<uint64_t> combining;
    auto collect = [&combining](EGameMode mode, const RecipePairIndex& index) {
        for (int element = 0; element < index.IdCount(); ++element) {
            for (const RecipePairIndex::Pair& pair : index.CombinationsOf(element)) {
                // A pair met from both of its elements gives the same key twice, and the set keeps
                // it once.
                combining.insert(PairKey(mode, index.IdAt(element), index.IdAt(pair.partner)));
            }
        }
    };
    collect(EGameMode::Endless, config.RecipeUsedInConfig().PairIndex());
    // The key names no level, so a pair that combines in one hot craft level is forgotten for all
    // of them.
    for (const auto& [id, level] : config.HotModeLevelConfigDic()) {
        collect(EGameMode::HotMode, RecipePairIndex(level.RecipeUsedInData));
    }
    const std::size_t before = _saveData.pairs.size();
    std::erase_if(_saveData.pairs, [&](uint64_t key) { return combining.contains(key); });
    if (_saveData.pairs.size() == before) {
        return;
    }
    // Many of these keys were never in _known; erasing an absent key does nothing.
    for (const uint64_t key : combining) {
        _known.erase(key);
    }
    engine::Log::Info("TriedPairMemory: forgot ", before - _saveData.pairs.size(),
                      " pairs that make something with the recipe tables of this build");
    _dataChanged = true;
}

void TriedPairMemory::AdoptRecipeTables(uint64_t fingerprint) {
    if (fingerprint == 0 || fingerprint == _saveData.recipes) {
        return;
    }
    // A save from before the fingerprint was kept has none: its pairs stay.
    if (_saveData.recipes != 0 && !_saveData.pairs.empty()) {
        engine::Log::Info("TriedPairMemory: the recipe tables changed; forgetting the ",
                          _saveData.pairs.size(), " pairs tried against the old ones");
        _saveData.pairs.clear();
        _known.clear();
    }
    // Adopted even when no pair was dropped, so the next start compares against these tables.
    _saveData.recipes = fingerprint;
    _dataChanged = true;
}

bool TriedPairMemory::SetData(const std::string& data) {
    const bool read = ModeRecordParticipant::SetData(data);
    // A moved-from vector has no promised content, hence the clear() before it is filled again.
    std::vector<uint64_t> saved = std::move(_saveData.pairs);
    _saveData.pairs.clear();
    _known.clear();
    // Newest last: keep the newest CAPACITY distinct pairs, oldest first.
    const size_t from = saved.size() > CAPACITY ? saved.size() - CAPACITY : 0;
    for (size_t i = from; i < saved.size(); ++i) {
        const uint64_t key = saved[i] & KEY_BITS_MASK;
        // The first of two equal keys stays: 5, 7, 5 becomes 5, 7.
        if (_known.insert(key).second) {
            _saveData.pairs.push_back(key);
        }
    }
    return read;
}

}  // namespace Varnel
