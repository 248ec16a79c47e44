/*
 * Converts preferences to JSON text and back. The type of a value is not stored beside it but
 * follows from the group it sits in, so each group has its own reader that checks range and type.
 * Decoding is all or nothing: one bad value in a group discards everything read so far.
 */
#include "engine/prefs/prefs_file.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/files/untrusted_json.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kIntGroup = "int";
constexpr const char* kFloatGroup = "float";
constexpr const char* kStringGroup = "string";

std::optional<PrefValue> ReadInt(const Json& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // The library also reports unsigned numbers as integers, so this test comes first; otherwise a
    // value above the int64 range would be converted wrongly. 2147483647 is accepted, 2147483648
    // is not.
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(kMax)) {
            return static_cast<int>(number);
        }
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number >= kMin && number <= kMax) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

std::optional<PrefValue> ReadFloat(const Json& value) {
    // Whole numbers pass as well, so a hand-edited 1 in the float group loads as 1.0.
    if (!value.is_number()) {
        return std::nullopt;
    }
    double number = value.get<double>();
    // Checked as a double, because casting a value beyond float range is undefined.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

std::optional<PrefValue> ReadString(const Json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    return value.get<std::string>();
}

using Reader = std::optional<PrefValue> (*)(const Json&);

bool ReadGroup(const Json& file, const char* group, Reader read, PrefValues& values) {
    auto found = file.find(group);
    if (found == file.end()) {
        // A missing group simply holds no values.
        return true;
    }
    if (!found->is_object()) {
        return false;
    }
    for (const auto& [key, stored] : found->items()) {
        std::optional<PrefValue> value = read(stored);
        if (!value) {
            return false;
        }
        // A key present in several groups keeps the value read last; DecodePrefs goes through int,
        // float, then string.
        values.insert_or_assign(key, std::move(*value));
    }
    return true;
}

}  // namespace

std::string EncodePrefs(const PrefValues& values) {
    // ordered_json keeps insertion order, so the groups are listed alphabetically here, and the
    // sorted map supplies the keys in order.
    Json file = {
        {kFloatGroup, Json::object()}, {kIntGroup, Json::object()}, {kStringGroup, Json::object()}};
    for (const auto& [key, value] : values) {
        if (const int* number = std::get_if<int>(&value)) {
            file[kIntGroup][key] = *number;
        } else if (const float* real = std::get_if<float>(&value)) {
            file[kFloatGroup][key] = *real;
        } else {
            file[kStringGroup][key] = std::get<std::string>(value);
        }
    }
    // With replace, invalid UTF-8 in a text becomes the replacement character; the default handler
    // would throw.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<PrefValues> DecodePrefs(std::string_view bytes) {
    std::optional<Json> file = ParseUntrustedJson(bytes, {.maxBytes = kMaxPrefsFileBytes});
    if (!file || !file->is_object()) {
        return std::nullopt;
    }
    PrefValues values;
    if (!ReadGroup(*file, kIntGroup, ReadInt, values) ||
        !ReadGroup(*file, kFloatGroup, ReadFloat, values) ||
        !ReadGroup(*file, kStringGroup, ReadString, values)) {
        return std::nullopt;
    }
    return values;
}

}  // namespace engine
