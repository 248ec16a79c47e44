#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/font_library.h"
#include "engine/render/rich_text.h"
#include "engine/render/text_style.h"
#include "engine/render/vec2.h"

namespace engine {

// One placed piece of a laid-out text: a run of same-styled text on one line, or an
// inline picture. Boxes are relative to the layout's top-left corner.
struct TextItem {
    RichRun::Kind kind = RichRun::Kind::Text;
    std::string text;
    int spriteIndex = -1;
    std::optional<Color> color;
    bool bold = false;  // the whole text's weight or a <b> span
    Rect box;
    bool emoji = false;  // text drawn from the colour emoji font (what the text font lacks)
};

struct TextLayout {
    std::vector<TextItem> items;
    Vec2 size;                // extent of everything placed (the measured size)
    float alignWidth = 0.0f;  // the width lines were aligned in (>= size.x)
    int fontSize = 0;         // the integer pixel size the text was set in
};

// Sets parsed runs into lines: breaks at each line-break run and, with a wrap width, between words
// (a word longer than the width gets a line of its own); aligns each line within the
// wrap width, or within the widest line when there is none. Characters the text font
// lacks are drawn from the emoji font or replaced (SplitByFont). Text in a missing font
// takes no room; pictures still do.
TextLayout LayoutRichText(FontLibrary& fonts, const std::vector<RichRun>& runs,
                          const TextStyle& style);

}  // namespace engine
