/*
 * Decides which font draws each character and groups neighbours that share a font into runs.
 * SplitByFont decodes the text one code point at a time and feeds a RunBuilder, which asks the
 * text font first, then the emoji font, and otherwise puts in a replacement. CanTypeCharacter
 * applies related coverage tests to a single character, but is stricter: it wants both text
 * weights and refuses right-to-left scripts.
 */
#include "engine/render/font_fallback.h"

#include <algorithm>

#include "engine/render/utf8.h"

namespace engine {

namespace {

// Any size answers which glyphs a face has.
constexpr int COVERAGE_PIXEL_SIZE = 16;

// A null font counts as having no glyphs, so callers can pass a missing font unchecked.
bool Has(TTF_Font* font, char32_t point) {
    return font != nullptr && TTF_GlyphIsProvided32(font, point) != 0;
}

// Both ends belong to the range.
struct CodeRange {
    char32_t first;
    char32_t last;
};

// Hebrew to Arabic Extended-A, their presentation forms, the historic right-to-left
// blocks, and the marks and embeddings that steer text direction.
constexpr CodeRange NOT_LEFT_TO_RIGHT[] = {
    {0x0590, 0x08FF}, {0x200E, 0x200F}, {0x202A, 0x202E},   {0x2066, 0x2069},
    {0xFB1D, 0xFDFF}, {0xFE70, 0xFEFF}, {0x10800, 0x10FFF}, {0x1E800, 0x1EFFF},
};

bool ReadsLeftToRight(char32_t point) {
    return std::none_of(std::begin(NOT_LEFT_TO_RIGHT), std::end(NOT_LEFT_TO_RIGHT),
                        [point](CodeRange r) { return point >= r.first && point <= r.last; });
}

// Collects characters in order, opening a new run only when the font changes: "Hi" followed by an
// emoji and "!" makes three runs.
class RunBuilder {
  public:
    RunBuilder(TTF_Font* textFont, TTF_Font* emojiFont) : text_(textFont), emoji_(emojiFont) {}

    void Add(char32_t point) {
        if (IsSequencePart(point)) {
            // Kept with what it joins when that font can take it; else it would be a box.
            if (!runs_.empty() && (runs_.back().emoji || Has(text_, point))) {
                AppendUtf8(runs_.back().text, point);
            }
            return;
        }
        if (Has(text_, point)) {
            Append(false, point);
        } else if (Has(emoji_, point)) {
            Append(true, point);
        } else {
            // The question mark serves when the text font lacks U+FFFD or is null.
            Append(false, Has(text_, REPLACEMENT_CHARACTER) ? REPLACEMENT_CHARACTER : U'?');
        }
    }

    std::vector<FontRun> Take() { return std::move(runs_); }

  private:
    void Append(bool emoji, char32_t point) {
        if (runs_.empty() || runs_.back().emoji != emoji) {
            runs_.push_back({emoji, {}});
        }
        AppendUtf8(runs_.back().text, point);
    }

    TTF_Font* text_;
    TTF_Font* emoji_;
    std::vector<FontRun> runs_;
};

}  // namespace

bool IsPrintableAscii(std::string_view text) {
    // Where char is signed, bytes of multi-byte characters are negative and fail the first test;
    // where it is unsigned they fail the second.
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

bool IsSequencePart(char32_t point) {
    return point == 0x200D || point == 0xFE0E || point == 0xFE0F || point == 0x20E3 ||
           (point >= 0xE0020 && point <= 0xE007F);
}

std::vector<FontRun> SplitByFont(std::string_view text, TTF_Font* textFont, TTF_Font* emojiFont) {
    // Empty text would pass the ASCII test below and come back as one empty run.
    if (text.empty()) {
        return {};
    }
    if (IsPrintableAscii(text)) {
        return {{false, std::string(text)}};
    }
    RunBuilder runs(textFont, emojiFont);
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = NextCodePoint(text, at);
        runs.Add(step.point);
        at += step.length;
    }
    return runs.Take();
}

bool CanTypeCharacter(FontLibrary& fonts, char32_t point) {
    if (point < 0x20 || !ReadsLeftToRight(point)) {
        return false;
    }
    // Tested before coverage, because these have no picture and a font may not list them; refusing
    // them would break up typed emoji sequences.
    if (IsSequencePart(point)) {
        return true;
    }
    return (Has(fonts.Get(FontFace::Regular, COVERAGE_PIXEL_SIZE), point) &&
            Has(fonts.Get(FontFace::Bold, COVERAGE_PIXEL_SIZE), point)) ||
           Has(fonts.Get(FontFace::Emoji, COVERAGE_PIXEL_SIZE), point);
}

}  // namespace engine
