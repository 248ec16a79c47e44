#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

// The preference file: one JSON object per value type, keys sorted so the file diffs
// well when a developer looks at it:
//   {"float":{"music":0.5},"int":{"ad_count":3},"string":{"name":"Ann"}}
std::string EncodePrefs(const PrefValues& values);

// Reads a preference file. Anything this program would not have written (bad JSON,
// unknown member types, ints beyond 32 bits, floats beyond float range) makes the
// whole file unreadable: nullopt.
std::optional<PrefValues> DecodePrefs(std::string_view bytes);

// Preference files are small; anything bigger is not ours.
inline constexpr std::size_t kMaxPrefsFileBytes = 1024 * 1024;

}  // namespace engine
