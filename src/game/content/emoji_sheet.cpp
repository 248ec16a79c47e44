/*
 * Turns the drawing table round into a lookup from emoji text to index, matched exactly, with a
 * looser scan for suggestions that ignores variation selectors.
 */
#include "game/content/emoji_sheet.h"

namespace Varnel {
namespace {

constexpr std::string_view VARIATION_SELECTOR_16 = "\xEF\xB8\x8F";

std::string WithoutVariationSelectors(std::string_view emoji) {
    std::string plain;
    std::size_t start = 0;
    while (true) {
        const std::size_t found = emoji.find(VARIATION_SELECTOR_16, start);
        // After the last selector found is npos, and substr then runs to the end of the text. The
        // bytes E2 9D A4 EF B8 8F come back as E2 9D A4.
        plain += emoji.substr(start, found - start);
        if (found == std::string_view::npos) {
            return plain;
        }
        start = found + VARIATION_SELECTOR_16.size();
    }
}

}  // namespace

EmojiSheet EmojiSheet::FromSheet(const engine::EmojiSheet& sheet) {
    EmojiSheet reverse;
    for (int index = 0; index < sheet.Count(); ++index) {
        // An empty sequence gets no entry, but its index is still used up, so the others keep
        // their sheet positions.
        if (!sheet.Sequence(index).empty()) {
            reverse.Add(sheet.Key(index), index, sheet.IsComposed(index));
        }
    }
    return reverse;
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
