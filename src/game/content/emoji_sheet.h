#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/emoji_sheet.h"
#include "game/content/string_keyed.h"

namespace Varnel {

// Emoji text -> its index in the ordered emoji table (assets/emoji/sheet.tsv), the
// symbolIndex drawn as "<sprite index=N>". The content builder turns authored emoji into
// indices with it.
class EmojiSheet {
  public:
    // The reverse of the drawing code's table (index -> emoji).
    static EmojiSheet FromSheet(const engine::EmojiSheet& sheet);

    // `composed`: the picture is a base emoji with a badge or a tint, not an emoji of its own.
    void Add(std::string emoji, int index, bool composed = false) {
        _indexOf.insert_or_assign(std::move(emoji), index);
        if (composed) {
            _composed.insert(index);
        }
    }
    bool IsComposed(int index) const { return _composed.contains(index); }
    std::optional<int> IndexOf(std::string_view emoji) const;
    // The sheet's own form of an emoji typed with or without its U+FE0F variation selector,
    // for a helpful message; nothing when neither form is on the sheet.
    std::optional<std::string> SuggestFormOf(std::string_view emoji) const;
    std::size_t Size() const { return _indexOf.size(); }

  private:
    OrderedStringMap<int> _indexOf;
    std::set<int> _composed;
};

}  // namespace Varnel
