/*
 * Parses the tab-separated emoji table into entries placed by the index each row states, then
 * answers lookups by that index. Load empties the table first, checks each row as a whole and logs
 * and skips the bad ones, so one broken row does not cost the rest. EnsureLoaded makes a single
 * attempt and remembers its outcome. The lookups go through At, which turns an index outside the
 * table into an empty answer, and Key spells an entry with the same function that is open to other
 * callers.
 */
#include "engine/render/emoji_sheet.h"

#include <charconv>
#include <fstream>

#include "engine/log.h"
#include "engine/paths.h"
#include "engine/render/color.h"
#include "engine/render/utf8.h"

namespace engine {

namespace {

// Far above any emoji table; guards against a stray huge index.
constexpr int MAX_ENTRIES = 100000;

// The fields are views into `line` and must not outlive it. Empty cells are kept, so columns hold
// their positions: a row with two tabs in a row has an empty field between them, and a line
// without tabs is one field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        // Without a further tab the count is huge, and substr cuts it to the end of the line.
        fields.push_back(line.substr(start, tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

std::string HexByte(std::uint8_t value) {
    constexpr char DIGITS[] = "0123456789ABCDEF";
    return {DIGITS[value >> 4], DIGITS[value & 0xF]};
}

// The optional Badge, Tint and BadgeSize cells of a composed picture; false when one is
// present but unreadable (the row is then skipped rather than drawn as something it is not).
bool ReadComposition(const std::vector<std::string_view>& fields, std::string& badge,
                     std::optional<Color>& tint, bool& largeBadge) {
    // The size checks let a row end early: one with only the first four columns is a plain
    // picture.
    if (fields.size() >= 5 && !fields[4].empty()) {
        badge = CodepointsToUtf8(fields[4]);
        if (badge.empty()) {
            return false;
        }
    }
    if (fields.size() >= 6 && !fields[5].empty()) {
        tint = ParseHexColor(fields[5]);
        if (!tint) {
            return false;
        }
    }
    if (fields.size() >= 7 && !fields[6].empty()) {
        largeBadge = fields[6] == "large";
        // "large" is the only word accepted here, and it needs a badge to apply to.
        if (!largeBadge || badge.empty()) {
            return false;
        }
    }
    return true;
}

}  // namespace

// Order matters, as the key is compared as text: base, then "+" or "++" with the badge, then the
// tint in upper-case hex. The tint's alpha is not written.
std::string ComposedEmojiKey(std::string_view base, std::string_view badge,
                             std::optional<Color> tint, bool largeBadge) {
    std::string key(base);
    if (!badge.empty()) {
        key += largeBadge ? "++" : "+";
        key += badge;
    }
    if (tint) {
        key += "#" + HexByte(tint->r) + HexByte(tint->g) + HexByte(tint->b);
    }
    return key;
}

std::string CodepointsToUtf8(std::string_view codepoints) {
    std::string out;
    std::size_t pos = 0;
    while (pos < codepoints.size()) {
        if (codepoints[pos] == ' ') {
            ++pos;
            continue;
        }
        std::uint32_t cp = 0;
        // Parsing stops at the first character that is not a hex digit, so what follows must be a
        // space or the end of the text. "1F44D 1F3FD" stops cleanly at the space; "0x1F44D" reads
        // 0, stops at the x and is refused.
        auto [end, ec] =
            std::from_chars(codepoints.data() + pos, codepoints.data() + codepoints.size(), cp, 16);
        bool endsCleanly = end == codepoints.data() + codepoints.size() || *end == ' ';
        // Surrogate values (D800 to DFFF) are not characters and have no valid UTF-8 form. One bad
        // code point discards the whole sequence, so the caller never gets half an emoji.
        if (ec != std::errc() || !endsCleanly || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return {};
        }
        AppendUtf8(out, static_cast<char32_t>(cp));
        pos = static_cast<std::size_t>(end - codepoints.data());
    }
    return out;
}

bool EmojiSheet::Load(const std::filesystem::path& path) {
    // Set before the file is opened, so a failed read also counts and EnsureLoaded does not try,
    // and log, again.
    attempted_ = true;
    // Views handed out earlier by Sequence, Name and Badge point into these entries and are
    // invalid from here on.
    entries_.clear();
    loaded_ = false;
    std::ifstream in(path);
    if (!in) {
        Log::Error("EmojiSheet: cannot read ", path.string(), "; element pictures will be blank");
        return false;
    }
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Files with Windows line ends would otherwise leave the '\r' in the last cell, and
        // "large" would not match.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (lineNumber == 1 || line.empty()) {
            continue;  // header
        }
        auto fields = SplitTabs(line);
        // Stays -1 when the cell does not start with a number, which the range check below
        // rejects.
        int index = -1;
        if (fields.size() >= 2) {
            std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), index);
        }
        // The code points are the source of truth; the Emoji column is only a fallback
        // (it is easy to mangle in a spreadsheet).
        std::string sequence = fields.size() >= 2 ? CodepointsToUtf8(fields[1]) : std::string();
        if (sequence.empty() && fields.size() >= 3) {
            sequence = std::string(fields[2]);
        }
        std::string badge;
        std::optional<Color> tint;
        bool largeBadge = false;
        const bool composedOk = ReadComposition(fields, badge, tint, largeBadge);
        if (index < 0 || index >= MAX_ENTRIES || sequence.empty() || !composedOk) {
            Log::Error("EmojiSheet: ", path.string(), ":", lineNumber, ": bad row, skipped");
            continue;
        }
        // Blank entries made by a gap have an empty sequence, so a later row may still fill them;
        // rows can come in any order.
        if (index < Count() && !entries_[index].sequence.empty()) {
            Log::Error("EmojiSheet: ", path.string(), ":", lineNumber, ": index ", index,
                       " appears twice, the first row is kept");
            continue;
        }
        // A skipped row leaves a blank picture behind rather than shifting the ones after it.
        if (index >= Count()) {
            // Index 5 in an empty table makes six entries, with 0 to 4 blank until their rows
            // come.
            entries_.resize(index + 1);
        }
        entries_[index] = {std::move(sequence), fields.size() >= 4 ? std::string(fields[3]) : "",
                           std::move(badge), tint, largeBadge};
    }
    // True once the file could be opened, even if rows were skipped.
    loaded_ = true;
    return true;
}

bool EmojiSheet::EnsureLoaded() {
    if (!attempted_) {
        Load(Paths::AssetsDir() / "emoji" / "sheet.tsv");
    }
    return loaded_;
}

// The pointer holds until the next Load.
const EmojiSheet::Entry* EmojiSheet::At(int index) const {
    return index >= 0 && index < Count() ? &entries_[index] : nullptr;
}

std::string_view EmojiSheet::Sequence(int index) const {
    const Entry* entry = At(index);
    return entry ? std::string_view(entry->sequence) : std::string_view();
}

std::string_view EmojiSheet::Name(int index) const {
    const Entry* entry = At(index);
    return entry ? std::string_view(entry->name) : std::string_view();
}

std::string_view EmojiSheet::Badge(int index) const {
    const Entry* entry = At(index);
    return entry ? std::string_view(entry->badge) : std::string_view();
}

std::optional<Color> EmojiSheet::Tint(int index) const {
    const Entry* entry = At(index);
    return entry ? entry->tint : std::nullopt;
}

bool EmojiSheet::LargeBadge(int index) const {
    const Entry* entry = At(index);
    return entry && entry->largeBadge;
}

// For a plain picture this is just its sequence.
std::string EmojiSheet::Key(int index) const {
    const Entry* entry = At(index);
    if (!entry) {
        return {};
    }
    return ComposedEmojiKey(entry->sequence, entry->badge, entry->tint, entry->largeBadge);
}

}  // namespace engine
