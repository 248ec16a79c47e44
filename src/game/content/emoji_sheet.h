#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/content/content_diagnostics.h"
#include "game/content/string_keyed.h"
#include "game/content/tsv_reader.h"

namespace Varnel {

// The ordered emoji table element pictures index into (assets/emoji/sheet.tsv): emoji text
// -> its Index, the symbolIndex drawn as "<sprite index=N>".
class EmojiSheet {
  public:
    static bool Read(const TsvSource& source, EmojiSheet& sheet, ContentDiagnostics& diagnostics);

    void Add(std::string emoji, int index) { _indexOf.insert_or_assign(std::move(emoji), index); }
    std::optional<int> IndexOf(std::string_view emoji) const;
    // The sheet's own form of an emoji typed with or without its U+FE0F variation selector,
    // for a helpful message; nothing when neither form is on the sheet.
    std::optional<std::string> SuggestFormOf(std::string_view emoji) const;
    std::size_t Size() const { return _indexOf.size(); }

  private:
    OrderedStringMap<int> _indexOf;
};

}  // namespace Varnel
