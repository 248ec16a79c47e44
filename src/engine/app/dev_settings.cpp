/*
 * Keeps one process-wide table of text settings, with a record of which keys have been asked for,
 * both behind one mutex. The typed getters go through Get, so they leave that record too, and
 * Unread compares the two sets; it therefore tells something useful only once the readers have
 * run.
 */
#include "engine/app/dev_settings.h"

#include <charconv>
#include <mutex>
#include <set>

namespace engine {
namespace {

struct Settings {
    std::mutex mutex;
    std::map<std::string, std::string> values;
    std::set<std::string> read;  // asked for at least once
};

Settings& State() {
    static Settings settings;
    return settings;
}

}  // namespace

void DevSettings::Set(const std::string& key, const std::string& value) {
    Settings& s = State();
    std::lock_guard lock(s.mutex);
    s.values[key] = value;
}

void DevSettings::Clear() {
    Settings& s = State();
    std::lock_guard lock(s.mutex);
    s.values.clear();
    s.read.clear();
}

std::vector<std::string> DevSettings::Unread() {
    Settings& s = State();
    std::lock_guard lock(s.mutex);
    std::vector<std::string> unread;
    for (const auto& [key, value] : s.values) {
        if (!s.read.contains(key)) {
            unread.push_back(key);
        }
    }
    return unread;
}

std::optional<std::string> DevSettings::Get(const std::string& key) {
    Settings& s = State();
    std::lock_guard lock(s.mutex);
    // Recorded even when the key has no value, so a key set after it was first asked for doesn't
    // count as unread.
    s.read.insert(key);
    const auto it = s.values.find(key);
    return it == s.values.end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<int> DevSettings::GetInt(const std::string& key) {
    const auto text = Get(key);
    if (!text) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    // Text that is not wholly an int, such as "12x", gives the same empty result as a key that was
    // never set.
    return (ec == std::errc() && ptr == end) ? std::optional<int>(value) : std::nullopt;
}

bool DevSettings::GetBool(const std::string& key, bool fallback) {
    const auto text = Get(key);
    if (!text) {
        return fallback;
    }
    // The match is exact and case-sensitive: "TRUE" or an empty value is false, whatever the
    // fallback, which serves only for a key that is not set.
    return *text == "1" || *text == "true" || *text == "yes" || *text == "on";
}

}  // namespace engine
