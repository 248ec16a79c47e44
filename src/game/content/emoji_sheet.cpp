#include "game/content/emoji_sheet.h"

#include <charconv>

namespace Varnel {
namespace {

constexpr std::string_view VARIATION_SELECTOR_16 = "\xEF\xB8\x8F";

std::string WithoutVariationSelectors(std::string_view emoji) {
    std::string plain;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = emoji.find(VARIATION_SELECTOR_16, start);
        plain += emoji.substr(start, found - start);
        if (found == std::string_view::npos) {
            return plain;
        }
        start = found + VARIATION_SELECTOR_16.size();
    }
}

}  // namespace

bool EmojiSheet::Read(const TsvSource& source, EmojiSheet& sheet, ContentDiagnostics& diagnostics) {
    const auto rows = ReadTsv(source, {"Index", "Codepoints", "Emoji", "Name"}, diagnostics);
    if (!rows) {
        return false;
    }
    for (const TsvRow& row : *rows) {
        const std::string& cell = row.cells[0];
        int index = 0;
        const auto [end, ec] = std::from_chars(cell.data(), cell.data() + cell.size(), index);
        if (ec != std::errc() || end != cell.data() + cell.size()) {
            diagnostics.Error(row.where, row.cells[2], "Index '" + cell + "' is not a number");
            continue;
        }
        sheet.Add(row.cells[2], index);
    }
    return true;
}

std::optional<int> EmojiSheet::IndexOf(std::string_view emoji) const {
    const auto found = _indexOf.find(emoji);
    if (found == _indexOf.end()) {
        return std::nullopt;
    }
    return found->second;
}

std::optional<std::string> EmojiSheet::SuggestFormOf(std::string_view emoji) const {
    const std::string plain = WithoutVariationSelectors(emoji);
    for (const auto& [form, index] : _indexOf) {
        if (WithoutVariationSelectors(form) == plain) {
            return form;
        }
    }
    return std::nullopt;
}

}  // namespace Varnel
