#include "engine/app/dev_settings.h"

#include <charconv>

namespace engine {
namespace {

std::map<std::string, std::string>& Values() {
    static std::map<std::string, std::string> values;
    return values;
}

}  // namespace

void DevSettings::Set(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

void DevSettings::Clear() {
    Values().clear();
}

std::optional<std::string> DevSettings::Get(const std::string& key) {
    const auto it = Values().find(key);
    return it == Values().end() ? std::nullopt : std::optional<std::string>(it->second);
}

std::optional<int> DevSettings::GetInt(const std::string& key) {
    const auto text = Get(key);
    if (!text) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = text->data() + text->size();
    auto [ptr, ec] = std::from_chars(text->data(), end, value);
    return (ec == std::errc() && ptr == end) ? std::optional<int>(value) : std::nullopt;
}

bool DevSettings::GetBool(const std::string& key, bool fallback) {
    const auto text = Get(key);
    if (!text) {
        return fallback;
    }
    return *text == "1" || *text == "true" || *text == "yes" || *text == "on";
}

}  // namespace engine
