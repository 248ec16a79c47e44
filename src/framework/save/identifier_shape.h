#pragma once

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace Korvane {

inline constexpr std::size_t kMaxDeviceIdentifierBytes = 128;

// Whether `text` has the shape of an identifier this game keeps as the save's key
// (letters, digits, '-' and '_', at most kMaxDeviceIdentifierBytes): what is read from a
// file must have it before it is trusted as a key.
inline bool LooksLikeDeviceIdentifier(std::string_view text) {
    return !text.empty() && text.size() <= kMaxDeviceIdentifierBytes &&
           std::all_of(text.begin(), text.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

}  // namespace Korvane
