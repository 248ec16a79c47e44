#pragma once

#include <SDL2/SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/font_library.h"

namespace engine {

// Which of the game's fonts draws each character of a text. The text fonts (DejaVu Sans)
// cover Latin, Greek, Cyrillic, Armenian and Georgian; the colour emoji font draws what
// only it has (an emoji typed in a name). A character neither has is drawn as U+FFFD, so
// a text never shows a font's missing-glyph box.
struct FontRun {
    bool emoji = false;  // drawn from the colour emoji font
    std::string text;
};

// Joiners, variation selectors, the keycap mark and tags: parts of a sequence the font
// shapes away, with no picture of their own. They go with the character before them.
bool IsSequencePart(char32_t point);

// Text of printable ASCII only: every font draws it, there is nothing to split.
bool IsPrintableAscii(std::string_view text);

// `text` in runs of one font each: a character goes to `textFont` when it has a glyph
// for it, else to `emojiFont` when that has one, else it becomes U+FFFD in the text font
// (control characters and malformed bytes among them). Either font may be null
// (missing): its characters are then left to the other, or replaced.
std::vector<FontRun> SplitByFont(std::string_view text, TTF_Font* textFont, TTF_Font* emojiFont);

// Whether a player may type `point`: both weights of the text font or the emoji font draw
// it as itself, and it reads left to right as the game sets every line (right-to-left
// scripts and the controls of text direction are refused).
bool CanTypeCharacter(FontLibrary& fonts, char32_t point);

}  // namespace engine
