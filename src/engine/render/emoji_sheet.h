#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace engine {

// The ordered emoji table that element pictures index into ("<sprite index=N>"): row N
// holds the UTF-8 sequence of picture N and its name. Read from a TSV with the columns
// Index, Codepoints, Emoji, Name and, for composed pictures, Badge, Tint and BadgeSize
// (assets/emoji/sheet.tsv, made by tools/emoji). A composed picture is a base emoji with a
// small second emoji in its lower right corner, or tinted with a colour, or both; its
// Emoji cell is its key, written "base+badge", "base#RRGGBB" or "base+badge#RRGGBB", and
// "base++badge" when BadgeSize is "large" (a badge that carries the meaning).
class EmojiSheet {
  public:
    // Reads the table; bad rows are skipped with a log line. False when the file cannot
    // be read (the sheet is then empty and every picture draws nothing).
    bool Load(const std::filesystem::path& path);
    // Loads Paths::AssetsDir()/emoji/sheet.tsv on first call only.
    bool EnsureLoaded();
    bool IsLoaded() const { return loaded_; }

    int Count() const { return static_cast<int>(entries_.size()); }
    // The base emoji of picture N; empty for an index outside the table.
    std::string_view Sequence(int index) const;
    std::string_view Name(int index) const;
    // The badge of a composed picture; empty for a plain one.
    std::string_view Badge(int index) const;
    std::optional<Color> Tint(int index) const;
    bool LargeBadge(int index) const;
    bool IsComposed(int index) const { return !Badge(index).empty() || Tint(index).has_value(); }
    // How content names picture N: the emoji itself, or the composed key.
    std::string Key(int index) const;

  private:
    struct Entry {
        std::string sequence;
        std::string name;
        std::string badge;
        std::optional<Color> tint;
        bool largeBadge = false;
    };
    const Entry* At(int index) const;

    std::vector<Entry> entries_;
    bool loaded_ = false;
    bool attempted_ = false;
};

// "1F44D 1F3FD" as UTF-8; empty if any code point is malformed or out of range.
std::string CodepointsToUtf8(std::string_view codepoints);

// The key of a composed picture as the sheet's Emoji column writes it.
std::string ComposedEmojiKey(std::string_view base, std::string_view badge,
                             std::optional<Color> tint, bool largeBadge = false);

}  // namespace engine
