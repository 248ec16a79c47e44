/*
 * Matches a cell's text, trimmed of spaces and tabs and lowercased, against the four accepted
 * spellings; " TRUE " gives true, while "yes" or empty text returns false and leaves `out`
 * untouched.
 */
#include "framework/sheet/sheet_row.h"

#include <algorithm>
#include <cctype>

namespace Korvane::sheet_detail {

bool ParseBool(std::string_view text, bool& out) {
    std::string lower(TrimSpaces(text));
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "1") {
        out = true;
        return true;
    }
    if (lower == "false" || lower == "0") {
        out = false;
        return true;
    }
    return false;
}

}  // namespace Korvane::sheet_detail
