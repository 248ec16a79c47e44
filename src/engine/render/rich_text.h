#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.h"

namespace engine {

// One piece of parsed rich text: a run of text in one style, an inline picture, or a
// forced line break.
struct RichRun {
    enum class Kind { Text, Sprite, LineBreak };

    Kind kind = Kind::Text;
    std::string text;            // Text only
    int spriteIndex = -1;        // Sprite only: picture of the emoji sheet
    std::optional<Color> color;  // none: the text's own colour
    bool bold = false;

    bool operator==(const RichRun&) const = default;
};

// Parses the markup the game writes:
//   <sprite index=N>  (also <sprite=N>, quotes allowed)  an inline picture of the sheet
//   <color=#RRGGBB> ... </color>  (or #RRGGBBAA)          a coloured span, may nest
//   <b> ... </b>                                          bold
//   "\r\n", '\r' or '\n'                                  a line break
// Anything else that looks like a tag - unknown names, bad values, a stray '<', a closing
// tag with nothing open - is kept as literal text. Spans left open run to the end.
std::vector<RichRun> ParseRichText(std::string_view markup);

}  // namespace engine
