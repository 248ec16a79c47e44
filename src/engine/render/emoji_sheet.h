#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The ordered emoji table that element pictures index into ("<sprite index=N>"): row N
// holds the UTF-8 sequence of picture N and its name. Read from a TSV with the columns
// Index, Codepoints, Emoji, Name (assets/emoji/sheet.tsv, made by tools/emoji).
class EmojiSheet {
  public:
    // Reads the table; bad rows are skipped with a log line. False when the file cannot
    // be read (the sheet is then empty and every picture draws nothing).
    bool Load(const std::filesystem::path& path);
    // Loads Paths::AssetsDir()/emoji/sheet.tsv on first call only.
    bool EnsureLoaded();
    bool IsLoaded() const { return _loaded; }

    int Count() const { return static_cast<int>(_entries.size()); }
    // Empty for an index outside the table.
    std::string_view Sequence(int index) const;
    std::string_view Name(int index) const;

  private:
    struct Entry {
        std::string sequence;
        std::string name;
    };
    std::vector<Entry> _entries;
    bool _loaded = false;
    bool _attempted = false;
};

// "1F44D 1F3FD" as UTF-8; empty if any code point is malformed or out of range.
std::string CodepointsToUtf8(std::string_view codepoints);

}  // namespace engine
