#include "game/content/all_ages_policy.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace Varnel {
namespace {

using Json = nlohmann::ordered_json;

char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Lowercase words of `text`, split at spaces and hyphens ("Jack-o'-Lantern" gives
// jack, o', lantern), so that "war" never matches "Warm".
std::vector<std::string> WordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t') {
            if (!word.empty()) {
                words.push_back(std::move(word));
                word.clear();
            }
        } else {
            word += LowerAscii(c);
        }
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

bool Contains(const std::vector<std::string>& words, const std::vector<std::string>& sequence) {
    return !sequence.empty() &&
           std::search(words.begin(), words.end(), sequence.begin(), sequence.end()) != words.end();
}

}  // namespace

const char* AllAgesRuleName(AllAgesRule rule) {
    switch (rule) {
        case AllAgesRule::Blocked:
            return "blocked";
        case AllAgesRule::Care:
            return "care";
        case AllAgesRule::Fine:
            break;
    }
    return "fine";
}

std::optional<AllAgesRule> AllAgesRuleFromName(std::string_view name) {
    if (name == "blocked") {
        return AllAgesRule::Blocked;
    }
    if (name == "care") {
        return AllAgesRule::Care;
    }
    return std::nullopt;
}

void AllAgesPolicy::Add(std::string_view words, AllAgesRule rule, std::string reason) {
    std::vector<std::string> split = WordsOf(words);
    if (!split.empty()) {
        _entries.push_back({std::move(split), rule, std::move(reason)});
    }
}

const AllAgesEntry* AllAgesPolicy::EntryFor(std::string_view name) const {
    const std::vector<std::string> words = WordsOf(name);
    const AllAgesEntry* strictest = nullptr;
    for (const AllAgesEntry& entry : _entries) {
        if (Contains(words, entry.words) && (!strictest || entry.rule > strictest->rule)) {
            strictest = &entry;
        }
    }
    return strictest;
}

AllAgesRule AllAgesPolicy::RuleFor(std::string_view name) const {
    const AllAgesEntry* entry = EntryFor(name);
    return entry ? entry->rule : AllAgesRule::Fine;
}

Json AllAgesPolicy::ToJson() const {
    Json entries = Json::array();
    for (const AllAgesEntry& entry : _entries) {
        std::string words;
        for (const std::string& word : entry.words) {
            words += (words.empty() ? "" : " ") + word;
        }
        entries.push_back(Json{
            {"words", words}, {"rule", AllAgesRuleName(entry.rule)}, {"reason", entry.reason}});
    }
    return Json{{"entries", entries}};
}

bool AllAgesPolicy::ReadJson(const Json& json) {
    _entries.clear();
    if (!json.is_object() || !json.contains("entries") || !json.at("entries").is_array()) {
        return false;
    }
    for (const Json& entry : json.at("entries")) {
        if (!entry.is_object() || !entry.value("words", Json()).is_string() ||
            !entry.value("rule", Json()).is_string()) {
            continue;
        }
        const std::optional<AllAgesRule> rule =
            AllAgesRuleFromName(entry.at("rule").get<std::string>());
        const Json reason = entry.value("reason", Json());
        if (rule) {
            Add(entry.at("words").get<std::string>(), *rule,
                reason.is_string() ? reason.get<std::string>() : std::string());
        }
    }
    return true;
}

AllAgesPolicy LoadAllAgesPolicy(const std::filesystem::path& contentDir) {
    const std::filesystem::path path = contentDir / AllAgesPolicy::FILE_NAME;
    AllAgesPolicy policy;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Warning("All-ages list ", path.string(), " is missing; nothing is blocked");
        return policy;
    }
    std::stringstream text;
    text << in.rdbuf();
    const Json json = Json::parse(text.str(), nullptr, false);
    if (json.is_discarded() || !policy.ReadJson(json)) {
        engine::Log::Warning("All-ages list ", path.string(), " is unreadable; nothing is blocked");
    }
    return policy;
}

bool WriteAllAgesPolicy(const AllAgesPolicy& policy, const std::filesystem::path& contentDir) {
    std::error_code ec;
    std::filesystem::create_directories(contentDir, ec);
    const std::filesystem::path path = contentDir / AllAgesPolicy::FILE_NAME;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << policy.ToJson().dump(1, '\t') << '\n';
    if (!out) {
        engine::Log::Error("Cannot write the all-ages list ", path.string());
        return false;
    }
    return true;
}

}  // namespace Varnel
