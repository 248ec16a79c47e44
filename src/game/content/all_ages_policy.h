#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Varnel {

// How a name stands against the all-ages policy (assets/README.md): blocked names never
// reach a player, names kept with care are allowed for their reason but never put in the
// spotlight (a challenge level, the daily element).
enum class AllAgesRule { Fine, Care, Blocked };

struct AllAgesEntry {
    std::vector<std::string> words;  // lowercase; matched as a sequence of whole words
    AllAgesRule rule = AllAgesRule::Care;
    std::string reason;
};

// The block list of all_ages.tsv, as the checker enforces it and the game reads it from
// the content folder (all_ages.json).
class AllAgesPolicy {
  public:
    static constexpr const char* FILE_NAME = "all_ages.json";

    // `words` is split at spaces; an entry with no word is ignored.
    void Add(std::string_view words, AllAgesRule rule, std::string reason);

    // The strictest entry whose words appear in `name` as whole words (words split at
    // spaces and hyphens, letters compared ignoring case); null when none does.
    const AllAgesEntry* EntryFor(std::string_view name) const;
    AllAgesRule RuleFor(std::string_view name) const;
    bool IsFitForAllAges(std::string_view name) const {
        return RuleFor(name) != AllAgesRule::Blocked;
    }
    bool IsFitForSpotlight(std::string_view name) const {
        return RuleFor(name) == AllAgesRule::Fine;
    }

    const std::vector<AllAgesEntry>& Entries() const { return _entries; }
    bool Empty() const { return _entries.empty(); }

    // {"entries": [{"words": "slot machine", "rule": "blocked", "reason": "..."}]}
    nlohmann::ordered_json ToJson() const;
    // Entries it cannot read are left out; false when `json` is not a policy at all.
    bool ReadJson(const nlohmann::ordered_json& json);

  private:
    std::vector<AllAgesEntry> _entries;
};

// "blocked" / "care" (and back); anything else is nothing.
const char* AllAgesRuleName(AllAgesRule rule);
std::optional<AllAgesRule> AllAgesRuleFromName(std::string_view name);

// Reads all_ages.json of a content folder. A missing or broken file is logged (a warning)
// and gives an empty policy, which blocks nothing.
AllAgesPolicy LoadAllAgesPolicy(const std::filesystem::path& contentDir);
// Writes all_ages.json into `contentDir`; false with an error logged when it cannot.
bool WriteAllAgesPolicy(const AllAgesPolicy& policy, const std::filesystem::path& contentDir);

}  // namespace Varnel
